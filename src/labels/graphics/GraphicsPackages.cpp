/*
 * Loads the graphics packages and layouts, keeps the user's choice in the SELECIONADO column of
 * the rows, and turns the marked packages into the list of files to handle. Keys pass to the
 * database as IN-lists under two names, one for layouts and one for packages, each emptied before
 * it is filled again. abre has to run before the marking methods and carregaArquivos, which work
 * on the rows it loaded.
 */
#include "labels/graphics/GraphicsPackages.h"

#include "db/Query.h"
#include "labels/graphics/GraphicsStatements.h"
#include "shared/SharedRoutines.h"

#include <QSet>

namespace labels::graphics {

namespace {

const QString kSelecionado = QStringLiteral("SELECIONADO");

void carrega(db::Database &db, db::DataSet &destino, const QStringList &sql)
{
    db::Query q(db, sql);
    q.open();
    destino.load(q);
}

} // namespace

void listaLayoutsDaOrdem(db::Database &db, double fpLayout, qint64 idOrdemProducao, int layoutLinha)
{
    // Emptied first so that layouts of an earlier order do not stay in the list. It then receives
    // the given layout, the layout of each material of the order and the line's layout.
    shared::ApagaClausulaIn(db, kChaveLayouts);
    shared::InsereClausulaIn(db, kChaveLayouts, fpLayout);
    db::Query materiais(db, sql::Q_EtiquetasMaterial());
    materiais.setParam(QStringLiteral("ID_ORDEM_PRODUCAO"), idOrdemProducao);
    materiais.open();
    for (; !materiais.eof(); materiais.next())
        shared::InsereClausulaIn(db, kChaveLayouts,
                                 materiais.field(QStringLiteral("ID_LAYOUT_EXP")).asFloat());
    shared::InsereClausulaIn(db, kChaveLayouts, layoutLinha);
}

bool selecionado(const db::DataSet &dados, int linha)
{
    return dados.value(linha, dados.columnIndex(kSelecionado)).toInt() == 1;
}

void preseleciona(db::DataSet &pacotes, const QStringList &pacotesDosLayouts)
{
    // Ids are compared as text, and the set folds a package linked to several layouts into one
    // entry.
    const QSet<QString> necessarios(pacotesDosLayouts.begin(), pacotesDosLayouts.end());
    const int coluna = pacotes.columnIndex(QStringLiteral("ID_PACOTE_GRF"));
    for (int r = 0; r < pacotes.rowCount(); ++r) {
        if (!necessarios.contains(pacotes.value(r, coluna).toString()))
            continue;
        pacotes.setRow(r);
        pacotes.setValue(kSelecionado, 1);
        pacotes.post();
    }
    // The loop moved the current row, so the dataset is put back on its first one.
    pacotes.first();
}

void PacotesGrf::abre()
{
    carrega(m_db, Q_Grf, sql::Q_Grf());
    carrega(m_db, Q_Layout, sql::Q_Layout());
    // With no packages there is nothing to mark, and the query for the linked ones is not run.
    if (Q_Grf.rowCount() == 0)
        return;
    db::Query ligados(m_db, sql::Q_ExpGRF());
    ligados.open();
    QStringList ids;
    for (; !ligados.eof(); ligados.next())
        ids << ligados.field(QStringLiteral("ID_PACOTE_GRF")).asString();
    preseleciona(Q_Grf, ids);
}

void marcaTodos(db::DataSet &dados, int valor)
{
    for (int r = 0; r < dados.rowCount(); ++r) {
        dados.setRow(r);
        dados.setValue(kSelecionado, valor);
        dados.post();
    }
    dados.first();
}

void inverteMarcas(db::DataSet &dados)
{
    for (int r = 0; r < dados.rowCount(); ++r) {
        // A 0 becomes 1 and another value becomes 0; an empty mark reads as 0 and so ends up
        // checked.
        const int valor = dados.value(r, dados.columnIndex(kSelecionado)).toInt() == 0 ? 1 : 0;
        dados.setRow(r);
        dados.setValue(kSelecionado, valor);
        dados.post();
    }
    dados.first();
}

void PacotesGrf::selecionarTodos()
{
    marcaTodos(Q_Grf, 1);
}

void PacotesGrf::desmarcarTodos()
{
    marcaTodos(Q_Grf, 0);
}

void PacotesGrf::inverterSelecao()
{
    inverteMarcas(Q_Grf);
}

bool PacotesGrf::carregaArquivos()
{
    // The list is rebuilt from the current marks before the items are queried: with packages 4 and
    // 9 marked it holds just those two. With none marked it stays empty and the query still runs;
    // the result tells whether it returned rows.
    shared::ApagaClausulaIn(m_db, kChavePacotes);
    const int coluna = Q_Grf.columnIndex(QStringLiteral("ID_PACOTE_GRF"));
    for (int r = 0; r < Q_Grf.rowCount(); ++r)
        if (selecionado(Q_Grf, r))
            // a 64-bit integer is no type the IN-list takes: the key travels as a number
            shared::InsereClausulaIn(m_db, kChavePacotes, Q_Grf.value(r, coluna).toDouble());
    carrega(m_db, Q_GrfItem, sql::Q_GrfItem());
    return Q_GrfItem.rowCount() > 0;
}

void PacotesGrf::apagaLayouts()
{
    // Empties the list that listaLayoutsDaOrdem filled, which otherwise stays until the next order
    // is listed.
    shared::ApagaClausulaIn(m_db, kChaveLayouts);
}

} // namespace labels::graphics
