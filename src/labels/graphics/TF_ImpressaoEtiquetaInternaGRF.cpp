/*
 * Shows the packages and layouts of an order in two tabs and leads from the checked packages to
 * the file screen. The static abre fills key 99 and runs the form modally; FormShow then opens the
 * data sets that depend on that key. The grids read the data sets of dados through GradeGrf
 * models, so every handler that changes or reopens a data set calls recarrega on its model
 * afterwards. "&Arquivos" checks that a port has been chosen, loads the files of the checked
 * packages and hands both to the file screen.
 */
#include "labels/graphics/TF_ImpressaoEtiquetaInternaGRF.h"

#include "forms/MessageBoxes.h"
#include "labels/PortDialogs.h"
#include "labels/PortaImpressora.h"
#include "labels/graphics/GraphicsGridModel.h"
#include "labels/graphics/TF_ImpressaoEtiquetaInternaGRF_Enviar.h"
#include "shared/Guard.h"

#include <QDir>
#include <QFile>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>
#include <memory>

namespace labels::graphics {

// A QPointer turns null by itself when the form is destroyed, so nothing has to reset it after
// abre ends.
QPointer<TF_ImpressaoEtiquetaInternaGRF> F_ImpressaoEtiquetaInternaGRF;

namespace {

// The view does not take ownership of modelo; the model needs an owner that outlives its use here,
// which is the form.
QTableView *grade(QWidget *pai, const char *nome, GradeGrf *modelo)
{
    auto *g = new QTableView(pai);
    g->setObjectName(QString::fromLatin1(nome));
    g->setModel(modelo);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->verticalHeader()->hide();
    g->horizontalHeader()->setStretchLastSection(true);
    return g;
}

QPushButton *botao(QWidget *pai, QHBoxLayout *linha, const char *nome, const QString &texto)
{
    auto *b = new QPushButton(texto, pai);
    b->setObjectName(QString::fromLatin1(nome));
    linha->addWidget(b);
    return b;
}

} // namespace

// An empty pasta falls back to the current directory, read once here, so a later change of
// directory does not move the folder.
TF_ImpressaoEtiquetaInternaGRF::TF_ImpressaoEtiquetaInternaGRF(db::Database &db, QWidget *parent,
                                                               const QString &pasta)
    : forms::TF_Single_Form5(parent), dados(db), m_db(db),
      m_pasta(pasta.isEmpty() ? QDir::currentPath() : pasta)
{
    setObjectName(QStringLiteral("F_ImpressaoEtiquetaInternaGRF"));
    setWindowTitle(QStringLiteral("Selecionar Pacotes GRF"));
    // "&Arquivos", "&Porta" and "&Sair" side by side from the left, in that order
    btnConfirmar = adicionaBotao(QStringLiteral("btnConfirmar"), QStringLiteral("&Arquivos"),
                                 QStringLiteral("Envia .GRF para a Impressora"), B_Sair);
    btnPorta = adicionaBotao(QStringLiteral("btnPorta"), QStringLiteral("&Porta"),
                             QStringLiteral("Porta Impressora"), B_Sair);

    // The tabs only lay out empty grids: no query runs in the constructor, and the models get
    // their rows when FormShow opens the data sets.
    PageControl1 = new QTabWidget(clientArea());
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    (new QVBoxLayout(clientArea()))->addWidget(PageControl1);

    auto *pacotes = new QWidget(PageControl1);
    pacotes->setObjectName(QStringLiteral("TabPacotes"));
    auto *colunaPacotes = new QVBoxLayout(pacotes);
    m_pacotes = new GradeGrf(dados.Q_Grf,
                             {{QStringLiteral("ID_PACOTE_GRF"), QStringLiteral("Código Pacote")},
                              {QStringLiteral("DESCRICAO"), QStringLiteral("Descrição Pacote")}},
                             true, this);
    DBGrid1 = grade(pacotes, "DBGrid1", m_pacotes);
    colunaPacotes->addWidget(DBGrid1, 1);
    auto *botoes = new QHBoxLayout;
    btnSelecionarTodos =
        botao(pacotes, botoes, "btnSelecionarTodos", QStringLiteral("Selecionar Todos"));
    btnDesmarcarTodos =
        botao(pacotes, botoes, "btnDesmarcarTodos", QStringLiteral("Desmarcar Todos"));
    btnInverterSelecao =
        botao(pacotes, botoes, "btnInverterSelecao", QStringLiteral("Inverter Seleção"));
    // The stretch takes up the spare width, which keeps the three buttons together at the left.
    botoes->addStretch(1);
    colunaPacotes->addLayout(botoes);
    PageControl1->addTab(pacotes, QStringLiteral("Pacotes"));

    m_layouts = new GradeGrf(dados.Q_Layout,
                             {{QStringLiteral("ID_LAYOUT_EXP"), QStringLiteral("Código")},
                              {QStringLiteral("DESCRICAO"), QStringLiteral("Descrição")}},
                             false, this);
    // The grid is the tab page itself, without a widget around it, as this tab has no buttons.
    DBGrid2 = grade(PageControl1, "DBGrid2", m_layouts);
    PageControl1->addTab(DBGrid2, QStringLiteral("Layouts Utilizados"));

    // No grid of this form shows this model. It is built here because the file screen borrows it,
    // and it lives on when that screen closes.
    DS_GrfItem = new GradeGrf(dados.Q_GrfItem,
                              {{QStringLiteral("NOME_ARQUIVO"), QStringLiteral("Arquivo GRF")},
                               {QStringLiteral("ID_ARQUIVOS_GRF"), QStringLiteral("ID")},
                               {QStringLiteral("DESCRICAO_PACOTE"), QStringLiteral("Pacote")},
                               {QStringLiteral("STATUS"), QStringLiteral("Status")}},
                              true, this);
    resize(520, 420);

    using shared::connectGuarded;
    connectGuarded(btnConfirmar, &QToolButton::clicked, this, [this] { btnConfirmarClick(); });
    connectGuarded(btnPorta, &QToolButton::clicked, this, [this] { btnPortaClick(); });
    connectGuarded(btnSelecionarTodos, &QPushButton::clicked, this,
                   [this] { btnSelecionarTodosClick(); });
    connectGuarded(btnDesmarcarTodos, &QPushButton::clicked, this,
                   [this] { btnDesmarcarTodosClick(); });
    connectGuarded(btnInverterSelecao, &QPushButton::clicked, this,
                   [this] { btnInverterSelecaoClick(); });
}

void TF_ImpressaoEtiquetaInternaGRF::abre(QWidget *estacao, db::Database &db, double fpLayout,
                                          qint64 idOrdemProducao, int layoutLinha)
{
    // Must come before exec: FormShow reads the layouts under key 99, and would otherwise show
    // those of an earlier order or none. If it throws, no form has been created.
    listaLayoutsDaOrdem(db, fpLayout, idOrdemProducao, layoutLinha);
    // The unique_ptr frees the form when exec returns or throws. Having a parent as well is no
    // conflict, since a destroyed QObject removes itself from its parent's children.
    auto tela = std::make_unique<TF_ImpressaoEtiquetaInternaGRF>(db, estacao);
    F_ImpressaoEtiquetaInternaGRF = tela.get();
    tela->exec();
}

// The data sets are opened first and the models reloaded after, so the grids show the new rows.
// Without any package "&Arquivos" is disabled.
void TF_ImpressaoEtiquetaInternaGRF::FormShow()
{
    dados.abre();
    m_pacotes->recarrega();
    m_layouts->recarrega();
    btnConfirmar->setEnabled(dados.Q_Grf.rowCount() > 0);
    PageControl1->setCurrentIndex(0);
}

void TF_ImpressaoEtiquetaInternaGRF::btnSelecionarTodosClick()
{
    // The marks change in the data set, behind the model's back, so the reload below is what makes
    // them visible.
    dados.selecionarTodos();
    m_pacotes->recarrega();
}

void TF_ImpressaoEtiquetaInternaGRF::btnDesmarcarTodosClick()
{
    dados.desmarcarTodos();
    m_pacotes->recarrega();
}

void TF_ImpressaoEtiquetaInternaGRF::btnInverterSelecaoClick()
{
    dados.inverterSelecao();
    m_pacotes->recarrega();
}

void TF_ImpressaoEtiquetaInternaGRF::btnPortaClick()
{
    // The dialog gets the same folder that btnConfirmarClick looks in, so a port chosen here is
    // the one found there.
    TF_PortaImpressao porta(this, m_pasta);
    porta.exec();
}

void TF_ImpressaoEtiquetaInternaGRF::B_SairClick()
{
    // Key 99 is emptied while the form is still open, so the order's layouts do not stay behind in
    // the IN-list.
    dados.apagaLayouts();
    close();
}

void TF_ImpressaoEtiquetaInternaGRF::btnConfirmarClick()
{
    // The port file is looked up on each click, so a port chosen a moment ago counts at once. The
    // code after both checks relies on Abort not returning.
    if (!QFile::exists(QDir(m_pasta).filePath(QLatin1String(kArquivoPortaGraficos)))) {
        forms::showError(this, QString::fromUtf8(kMsgPortaNaoSelecionada));
        shared::Abort();
    }
    const QString porta = lerPortaGraficos(m_pasta);
    const bool temArquivos = dados.carregaArquivos();
    // Reloaded before the test for files, because the data set has been refilled even when the
    // result is empty, and the model must not keep older rows.
    DS_GrfItem->recarrega();
    if (!temArquivos) {
        forms::showWarning(
            this, QStringLiteral("É Necessário selecionar ao menos um pacote com arquivo!"));
        shared::Abort();
    }
    TF_ImpressaoEtiquetaInternaGRF_Enviar arquivos(*this);
    // Has to be set before exec, since the file screen sends to whatever sPorta holds and does not
    // look up the port itself.
    arquivos.sPorta = porta;
    arquivos.exec();
}

} // namespace labels::graphics
