// The packages of the graphics upload on the real server, as an operator's login: the order's
// layouts handed over in the IN-list, the packages they need checked, the list cleared on
// leaving, and the files of the chosen packages.
#include "labels/graphics/GraphicsPackages.h"
#include "labels/GraphicsFixture.h"

using namespace labels::graphics;

namespace {

QStringList coluna(const db::DataSet &d, const QString &nome)
{
    QStringList valores;
    for (int r = 0; r < d.rowCount(); ++r)
        valores << d.value(r, d.columnIndex(nome)).toString();
    return valores;
}

} // namespace

class GraphicsPackages : public GraphicsPlant
{
};

TEST_F(GraphicsPackages, TheOrdersLayoutsCheckThePackagesTheyNeedOnOpening)
{
    // destination layout 10, the consumed box's material layout 20, the line's layout 30
    listaLayoutsDaOrdem(*login, 10, ordem, 30);
    PacotesGrf dados(*login);
    dados.abre();
    EXPECT_EQ(coluna(dados.Q_Grf, "ID_PACOTE_GRF"), (QStringList{"1", "2", "3", "4", "5"}));
    EXPECT_EQ(coluna(dados.Q_Grf, "DESCRICAO"),
              (QStringList{"Logotipos", "Fontes", "Selos", "Outros", "Vazio"}));
    // 1 (layouts 10 and 20) and 3 (layout 30); 4 belongs to another order's layout
    EXPECT_EQ(coluna(dados.Q_Grf, "SELECIONADO"), (QStringList{"1", "0", "1", "0", "0"}));
    EXPECT_EQ(coluna(dados.Q_Layout, "ID_LAYOUT_EXP"), (QStringList{"10", "20", "30"}));
    EXPECT_EQ(coluna(dados.Q_Layout, "DESCRICAO"),
              (QStringList{"Etiqueta do Destino", "Caixa do Material", "Entrada Desossa"}));

    // "&Sair" clears the list of the order's layouts
    dados.apagaLayouts();
    dados.abre();
    EXPECT_EQ(dados.Q_Layout.rowCount(), 0);
    EXPECT_EQ(coluna(dados.Q_Grf, "SELECIONADO"), (QStringList{"0", "0", "0", "0", "0"}));
}

TEST_F(GraphicsPackages, TheFilesOfTheChosenPackagesEachChecked)
{
    listaLayoutsDaOrdem(*login, 10, ordem, 30);
    PacotesGrf dados(*login);
    dados.abre(); // 1 and 3 checked
    ASSERT_TRUE(dados.carregaArquivos());
    EXPECT_EQ(coluna(dados.Q_GrfItem, "NOME_ARQUIVO"),
              (QStringList{"LOGO.GRF", "MARCA.GRF", "SELO.GRF"}));
    EXPECT_EQ(coluna(dados.Q_GrfItem, "ID_ARQUIVOS_GRF"), (QStringList{"11", "12", "31"}));
    EXPECT_EQ(coluna(dados.Q_GrfItem, "DESCRICAO_PACOTE"),
              (QStringList{"Logotipos", "Logotipos", "Selos"}));
    EXPECT_EQ(coluna(dados.Q_GrfItem, "SELECIONADO"), (QStringList{"1", "1", "1"}));
    EXPECT_EQ(coluna(dados.Q_GrfItem, "STATUS").first(), QString(254, ' '));

    // a new choice replaces the last one: only package 2 now
    dados.desmarcarTodos();
    dados.Q_Grf.setRow(1);
    dados.Q_Grf.setValue("SELECIONADO", 1);
    dados.Q_Grf.post();
    ASSERT_TRUE(dados.carregaArquivos());
    EXPECT_EQ(coluna(dados.Q_GrfItem, "NOME_ARQUIVO"), QStringList{"FONTE.GRF"});

    // a chosen package without files, or none chosen: no files
    dados.desmarcarTodos();
    dados.Q_Grf.setRow(4); // Vazio
    dados.Q_Grf.setValue("SELECIONADO", 1);
    dados.Q_Grf.post();
    EXPECT_FALSE(dados.carregaArquivos());
    dados.desmarcarTodos();
    EXPECT_FALSE(dados.carregaArquivos());
}
