/*
 * Counts how long the application goes without input, writes a production stop to the database and
 * holds a modal screen open until a reason is chosen or the user logs off. The event filter
 * cancels the idle count and the event dispatcher starts it again; when the timer runs out it
 * reaches insereParada, as a stop by hand does. Both insereParada and gerenciarParada fill
 * m_parada and dataInicial before mostraParada runs the modal loop. Inside that loop the clicks
 * build m_escolha, and FormCloseQuery uses it to close the stop. gerenciarParada has to come
 * first, because it sets the station, mode and line that insereParada works with.
 */
#include "weighing/stops/TF_ControleParadaProducao.h"

#include "forms/FormParts.h"
#include "forms/MessageBoxes.h"
#include "shared/Guard.h"
#include "shared/SharedRoutines.h"
#include "weighing/stops/StopButtonGrid.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace weighing::stops {

using shared::connectGuarded;

namespace {

// The idle watch's look at every event of the application: it only notes activity and lets
// every event go on to the host's own filters and receivers.
class ActivityFilter : public QObject
{
public:
    ActivityFilter(QObject *parent, std::function<void()> aoAtuar)
        : QObject(parent), m_aoAtuar(std::move(aoAtuar))
    {
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        const QEvent::Type tipo = event->type();
        // The button is read only for presses and double clicks, where the cast to QMouseEvent is
        // valid; other event types go on with NoButton.
        const Qt::MouseButton botao =
            tipo == QEvent::MouseButtonPress || tipo == QEvent::MouseButtonDblClick
                ? static_cast<QMouseEvent *>(event)->button()
                : Qt::NoButton;
        if (contaComoAtividade(tipo, botao))
            m_aoAtuar();
        return false;
    }

private:
    std::function<void()> m_aoAtuar;
};

// The colour goes into WindowText, the palette role QLabel draws its text with; white is the
// default because the screen's background is dark red.
QLabel *rotulo(QWidget *pai, const char *nome, const QString &texto, int pontos, bool negrito,
               const QColor &cor = Qt::white)
{
    auto *l = new QLabel(texto, pai);
    l->setObjectName(QString::fromLatin1(nome));
    l->setFont(QFont(QStringLiteral("Arial"), pontos, negrito ? QFont::Bold : QFont::Normal));
    QPalette cores = l->palette();
    cores.setColor(QPalette::WindowText, cor);
    l->setPalette(cores);
    return l;
}

} // namespace

TF_ControleParadaProducao::TF_ControleParadaProducao(db::Database &database, QWidget *parent,
                                                     IdleWatch::Clock relogio)
    : forms::TF_Single_Form5(parent), m_db(database), m_ociosidade(std::move(relogio))
{
    setObjectName(QStringLiteral("F_ControleParadaProducao"));
    setWindowTitle(tr("Controle Parada Produção"));
    setWindowFlag(Qt::FramelessWindowHint);
    // Creates B_Logoff and both grids, so it has to run before the connections below take their
    // addresses.
    montaTela();

    TimerOcioso = new QTimer(this);
    TimerOcioso->setObjectName(QStringLiteral("TimerOcioso"));
    // One shot at a time: TimerOciosoTimer decides at each expiry whether to wait for the
    // remainder, and otherwise ApplicationIdle starts the next count.
    TimerOcioso->setSingleShot(true);
    TimerOcioso->setInterval(int(m_ociosidade.intervalo()));
    cronoTimer = new QTimer(this);
    cronoTimer->setObjectName(QStringLiteral("cronoTimer"));
    cronoTimer->setInterval(1000);

    connectGuarded(TimerOcioso, &QTimer::timeout, this, [this] { TimerOciosoTimer(); });
    connectGuarded(cronoTimer, &QTimer::timeout, this, [this] { cronoTimerTimer(); });
    connectGuarded(B_Logoff, &QToolButton::clicked, this, [this] { B_LogoffClick(); });
    connectGuarded(DBCtrlGrid1, &StopButtonGrid::clicado, this,
                   [this](qint64 id) { lblDescricaoCategoriaParadaClick(id); });
    connectGuarded(DBCtrlGrid2, &StopButtonGrid::clicado, this,
                   [this](qint64 id) { lblDescricaoMotivoClick(id); });
}

TF_ControleParadaProducao::~TF_ControleParadaProducao()
{
    // The application keeps running after the screen: its filter and idle hook go now.
    if (m_vigia)
        qApp->removeEventFilter(m_vigia);
    // Qt would cut this connection by itself only in the QObject destructor, when the members that
    // ApplicationIdle reads are already gone.
    if (auto *despachante = QAbstractEventDispatcher::instance())
        disconnect(despachante, nullptr, this, nullptr);
}

void TF_ControleParadaProducao::montaTela()
{
    Panel_ToolBar->hide(); // the screen's buttons stand in a strip at the left edge
    QPalette fundo = palette();
    fundo.setColor(QPalette::Window, QColor(64, 0, 0));
    setPalette(fundo);
    setAutoFillBackground(true);

    auto *principal = new QHBoxLayout(clientArea());
    principal->setContentsMargins(0, 0, 0, 0);

    auto *faixa = new QFrame(clientArea());
    faixa->setObjectName(QStringLiteral("pnlBotoes"));
    faixa->setAutoFillBackground(true);
    QPalette branco = faixa->palette();
    branco.setColor(QPalette::Window, Qt::white);
    faixa->setPalette(branco);
    auto *botoes = new QVBoxLayout(faixa);
    B_Sair->setText(tr("&Voltar"));
    B_Sair->setToolTip(tr("Voltar"));
    botoes->addWidget(B_Sair);
    botoes->addStretch(1);
    B_Logoff = forms::criaBotaoRapido(faixa, QStringLiteral("B_Logoff"), tr("&Logoff"),
                                      tr("Logoff na aplicação"));
    B_Logoff->setFixedSize(70, 26);
    botoes->addWidget(B_Logoff);
    principal->addWidget(faixa);

    auto *corpo = new QVBoxLayout;
    principal->addLayout(corpo, 1);
    lblTitulo =
        rotulo(clientArea(), "lblTitulo", tr("Estação de Trabalho Parada"), 28, true, Qt::yellow);
    corpo->addWidget(lblTitulo, 0, Qt::AlignHCenter);
    auto *desde = new QHBoxLayout;
    lblParadoDesde = rotulo(clientArea(), "lblParadoDesde", tr("Parado desde"), 16, false);
    lblDataInicial = rotulo(clientArea(), "lblDataInicial", QString(), 16, true);
    desde->addStretch(1);
    desde->addWidget(lblParadoDesde);
    desde->addWidget(lblDataInicial);
    desde->addStretch(1);
    corpo->addLayout(desde);

    auto *meio = new QHBoxLayout;
    DBCtrlGrid1 = new StopButtonGrid(QStringLiteral("DBCtrlGrid1"),
                                     {QStringLiteral("lblDescricaoCategoriaParada"), 1,
                                      QSize(196, 82), QColor(255, 207, 206), QColor(128, 0, 0)},
                                     clientArea());
    meio->addWidget(DBCtrlGrid1);
    lblCronometro =
        rotulo(clientArea(), "lblCronometro", QStringLiteral("00:00:00"), 48, true, Qt::yellow);
    meio->addWidget(lblCronometro, 0, Qt::AlignCenter);
    DBCtrlGrid2 = new StopButtonGrid(
        QStringLiteral("DBCtrlGrid2"),
        {QStringLiteral("lblDescricaoMotivo"), 3, QSize(198, 82), QColor(0, 64, 128), Qt::white},
        clientArea());
    meio->addWidget(DBCtrlGrid2);
    corpo->addLayout(meio, 1);

    auto *rodape = new QGridLayout;
    // Adds one footer row, with a fixed title in column 0 and an empty value label in column 1.
    // The value label is returned so that mostraParada can fill it for each stop.
    const auto linhaRodape = [&](int linha, const char *nome, const QString &titulo) {
        rodape->addWidget(rotulo(clientArea(), "", titulo, 14, false), linha, 0);
        QLabel *valor = rotulo(clientArea(), nome, QString(), 14, true);
        rodape->addWidget(valor, linha, 1);
        return valor;
    };
    lblLinhaProducao = linhaRodape(0, "lblLinhaProducao", tr("Linha de Produção"));
    lblEstacaoTrabalho = linhaRodape(1, "lblEstacaoTrabalho", tr("Estação de Trabalho"));
    lblOperador = linhaRodape(2, "lblOperador", tr("Operador"));
    rodape->setColumnStretch(1, 1);
    corpo->addLayout(rodape);
}

// When the station has an open stop, this call returns only after the screen has been left, since
// mostraParada runs a modal loop. Without one it returns at once with the watch running.
void TF_ControleParadaProducao::gerenciarParada(TPrograma programa, double linhaProducaoDefault)
{
    nomeTerminal = shared::ObtemNomeTerminal().trimmed();
    programaAtivo = programa;
    vIdLinhaProducaoAtiva = linhaProducaoDefault;
    m_ociosidade.setIntervalo(lerIntervaloOcioso(m_db, shared::EmpresaAtual(m_db)));
    TimerOcioso->setInterval(int(m_ociosidade.intervalo()));
    std::optional<StopRow> aberta = paradaAberta(m_db, nomeTerminal);
    // Comes before the early return, so the watch is on whether or not a stop is open.
    instalaVigia();
    if (!aberta)
        return;
    // The open stop is now the operator's who is here.
    assumeParada(m_db, *aberta, shared::UsuarioAtual(m_db));
    m_parada = aberta;
    dataInicial = aberta->inicio;
    mostraParada();
}

void TF_ControleParadaProducao::ativaParadaProducao()
{
    // insereParada records the stop from dataInicial, so the server's time must be in place before
    // the call.
    dataInicial = shared::DataHoraServidor(m_db);
    insereParada(true);
}

void TF_ControleParadaProducao::atualizaLinhaProducao(double novaLinha)
{
    vIdLinhaProducaoAtiva = novaLinha;
    atividade();
}

// May run again with each gerenciarParada: an existing filter is kept, as a second one would
// report each event twice and a second connection would repeat each idle call.
void TF_ControleParadaProducao::instalaVigia()
{
    m_vigiando = true;
    if (m_vigia)
        return;
    m_vigia = new ActivityFilter(this, [this] { atividade(); });
    qApp->installEventFilter(m_vigia);
    connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this,
            [this] { ApplicationIdle(); });
}

// Only stops the count. The next one begins in ApplicationIdle, once the events at hand have been
// handled.
void TF_ControleParadaProducao::atividade()
{
    m_ociosidade.atividade();
    TimerOcioso->stop();
}

void TF_ControleParadaProducao::ApplicationIdle()
{
    // The event loop comes here each time it is about to wait, and starting a running QTimer
    // restarts it. The timer is therefore started only when ocioso() answers true; starting it on
    // every pass would keep pushing the expiry away.
    if (m_vigiando && m_ociosidade.ocioso())
        TimerOcioso->start(int(m_ociosidade.intervalo()));
}

// Ends in one of three ways: nothing when the count was cancelled, a shorter wait when time
// remains, or a stop dated back by the whole interval. With an interval of 300000 ms and a server
// time of 10:05:00, the stop starts at 10:00:00.
void TF_ControleParadaProducao::TimerOciosoTimer()
{
    if (!m_ociosidade.contando())
        return; // activity came in the meantime
    if (!m_ociosidade.esgotado()) {
        TimerOcioso->start(int(m_ociosidade.restante())); // a timer may fire a little early
        return;
    }
    atividade(); // counts again from the next idle moment
    // While the screen is up a stop is already being shown, so no second one is recorded on top of
    // it.
    if (isVisible())
        return;
    // The stop began when the idleness began.
    dataInicial = shared::DataHoraServidor(m_db).addMSecs(-m_ociosidade.intervalo());
    // Without an active plan this passes silently. As the count was reset above, another full idle
    // interval leads to a new attempt with a later start time.
    insereParada(false);
}

void TF_ControleParadaProducao::insereParada(bool comMensagem)
{
    // The ids are kept as doubles and cut to whole numbers here. A plan table id of 0, the initial
    // value, asks for no particular table.
    const std::optional<ActivePlan> plano = planoAtivo(
        m_db, programaAtivo, nomeTerminal, qint64(vIdLinhaProducaoAtiva), qint64(vIdTabelaPCP));
    if (!plano) {
        if (comMensagem)
            forms::showWarning(this, kMsgSemOrdemAtiva);
        return;
    }
    // Only the insert is covered: an exception from planoAtivo above goes on to the caller. When
    // the insert throws, m_parada is not assigned and the screen is not opened.
    try {
        // The stops:: prefix is needed because this method has the same name and would hide the
        // free function that writes the row.
        m_parada = stops::insereParada(m_db, *plano, programaAtivo, nomeTerminal, dataInicial,
                                       shared::UsuarioAtual(m_db), shared::EmpresaAtual(m_db));
    } catch (const std::exception &) {
        forms::showWarning(this, kMsgErroInsercao);
        return;
    }
    mostraParada();
}

// Needs m_parada to hold a stop, as the labels read it without a check.
void TF_ControleParadaProducao::mostraParada()
{
    lblDataInicial->setText(dataInicial.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss")));
    lblLinhaProducao->setText(m_parada->descricaoLinha);
    lblEstacaoTrabalho->setText(m_parada->descricaoEstacao);
    lblOperador->setText(m_parada->operador);
    exec();
    // FormCloseQuery has already emptied it after a normal close, but a logoff leaves it filled;
    // from here on parada() reports none again.
    m_parada.reset();
}

void TF_ControleParadaProducao::FormShow()
{
    TF_Single_Form5::FormShow();
    setWindowState(windowState() | Qt::WindowMaximized);
    // The same screen object serves one stop after another, so the reason chosen for the last one
    // must not count for this one.
    m_escolha.limpa();
    DBCtrlGrid1->setItens(categorias(m_db));
    // Shows the motives of the first category without choosing it: m_escolha stays empty, so
    // closing is still refused. With no categories, 0 leaves the motive grid empty.
    mostraCategoria(DBCtrlGrid1->itens().isEmpty() ? 0 : DBCtrlGrid1->itens().first().id);
    // These two readings belong together: cronoTimerTimer adds the monotonic time elapsed since
    // the second to the server time in the first.
    m_servidorNaAbertura = shared::DataHoraServidor(m_db);
    m_relogioNaAbertura = m_ociosidade.agora();
    // Called once directly, because the timer's first tick comes a second later and the label
    // would show the previous text until then.
    cronoTimerTimer();
    cronoTimer->start();
}

void TF_ControleParadaProducao::mostraCategoria(qint64 categoria)
{
    m_categoriaMostrada = categoria;
    DBCtrlGrid2->setItens(categoria != 0 ? motivos(m_db, categoria) : QList<Reason>());
}

// For a stop begun at 08:00:00 on a screen opened at 08:05:00, 2500 ms later the sum is 300 + 2 =
// 302 seconds; the division drops the half second.
void TF_ControleParadaProducao::cronoTimerTimer()
{
    // The server's time at the opening and the time since then: no round trip per second.
    const qint64 segundos = dataInicial.secsTo(m_servidorNaAbertura) +
                            (m_ociosidade.agora() - m_relogioNaAbertura) / 1000;
    lblCronometro->setText(formataCronometro(segundos));
}

void TF_ControleParadaProducao::lblDescricaoCategoriaParadaClick(qint64 categoria)
{
    DBCtrlGrid1->escolhe(categoria);
    // A click on the category already shown skips the query and leaves the motive buttons as they
    // are.
    if (categoria != m_categoriaMostrada)
        mostraCategoria(categoria);
    m_escolha.escolheCategoria(categoria);
    // Keeps the grid in step with the choice: if no motive is held after the category click, no
    // button may stay marked, or the operator would see a reason that FormCloseQuery does not
    // find.
    if (m_escolha.motivo() == 0)
        DBCtrlGrid2->limpaEscolha();
}

void TF_ControleParadaProducao::lblDescricaoMotivoClick(qint64 motivo)
{
    DBCtrlGrid2->escolhe(motivo);
    // The motive is stored with the category on display, which right after opening is the first
    // one, even if nobody clicked it.
    m_escolha.escolheMotivo(motivo, m_categoriaMostrada);
}

// Runs from closeEvent for each attempt to close the window, whichever way it was asked for.
bool TF_ControleParadaProducao::FormCloseQuery()
{
    if (m_saindoDaAplicacao || !m_parada)
        return true; // a logoff leaves the stop open: it is shown again at the next start
    if (!m_escolha.completa()) {
        forms::showWarning(this, kMsgMotivoObrigatorio);
        return false;
    }
    try {
        // The end time comes from the server, like the start, so the length of the stop does not
        // depend on the station's clock.
        encerraParada(m_db, *m_parada, shared::DataHoraServidor(m_db), m_escolha.motivo(),
                      m_parada->operador);
    } catch (const std::exception &) {
        // The stop stays open in the database and is shown again at the next start.
        forms::showError(this, kMsgErroGravarMotivo);
    }
    // Reached after a failed write too, so the window closes in both cases and a further close
    // request passes without writing again.
    m_parada.reset();
    return true;
}

void TF_ControleParadaProducao::closeEvent(QCloseEvent *event)
{
    bool fecha = true;
    shared::guarded([&] { fecha = FormCloseQuery(); });
    if (!fecha) {
        event->ignore();
        return;
    }
    // Only an accepted close gets here; after a refused one the clock keeps running on the open
    // screen. FormShow starts it again for the next stop.
    cronoTimer->stop();
    TF_Single_Form5::closeEvent(event);
}

void TF_ControleParadaProducao::B_LogoffClick()
{
    // Nothing waits to be saved: the stop was written when it began.
    if (!forms::askYesNoWarning(this, kPerguntaLogoff))
        return;
    // Must be set before close(), which runs FormCloseQuery at once; otherwise the logoff would be
    // refused until a motive was chosen.
    m_saindoDaAplicacao = true;
    close();
    encerraAplicacao();
}

void encerraAplicacao()
{
    // Once the handler that asked has returned, in whichever event loop runs then: the windows
    // close as their user would close them (the modal ones end their loops, so the host returns
    // from the module), and a host that runs its own main loop leaves it.
    QTimer::singleShot(0, qApp, [] {
        // The close events are delivered within this call, so the windows' own closing code runs
        // before quit is asked for.
        QApplication::closeAllWindows();
        QCoreApplication::quit();
    });
}

} // namespace weighing::stops
