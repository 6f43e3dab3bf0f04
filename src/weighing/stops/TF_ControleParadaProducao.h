#pragma once
// The production-stop screen ("Controle Parada Produção") and the stop control behind it. The
// board creates it and starts the control; from then on the station's stops are recorded: by
// hand ("&Parar" on the board, "Alt+F12-Parar" at the station) or by themselves once nobody
// has touched the application for the company's idle time. While a stop is open the screen
// covers everything with a running clock, and it is left only with a category and a motive of
// that category, which close the stop. A stop left open is shown again at the next start.
//
// The idle watch is an event filter of the application, beside whatever filters the host has,
// and the application's idle moments; both go with the screen.

#include "db/Database.h"
#include "forms/TF_Global_Form5.h"
#include "weighing/stops/IdleWatch.h"
#include "weighing/stops/StopRecording.h"
#include "weighing/stops/StopRules.h"

#include <QDateTime>
#include <optional>

class QLabel;
class QTimer;

namespace weighing::stops {

class StopButtonGrid;

class TF_ControleParadaProducao : public forms::TF_Single_Form5
{
    Q_OBJECT
public:
    // On the module's database. The monotonic clock of the idle watch and of the running clock
    // may be replaced (tests).
    explicit TF_ControleParadaProducao(db::Database &database, QWidget *parent = nullptr,
                                       IdleWatch::Clock relogio = {});
    ~TF_ControleParadaProducao() override;

    // Starts the control for this station: the company's idle time, the idle watch, and an open
    // stop of the station shown at once, now as the current user's.
    void gerenciarParada(TPrograma programa, double linhaProducaoDefault);
    // A stop by hand, starting now.
    void ativaParadaProducao();
    // The line in use changed; the idle count starts again at the next idle moment.
    void atualizaLinhaProducao(double novaLinha);
    void setIdTabelaPCP(double idTabelaPCP) { vIdTabelaPCP = idTabelaPCP; }
    double getIdTabelaPCP() const { return vIdTabelaPCP; }

    // The reason chosen so far (0: none).
    double vUltimaCategoriaParadaSelecionada() const { return double(m_escolha.categoria()); }
    double vUltimoMotivoParadaSelecioado() const { return double(m_escolha.motivo()); }
    TPrograma programaAtivo = TPrograma::EntradaProducao;
    QString nomeTerminal;
    double vIdLinhaProducaoAtiva = 0;
    // Start of the stop shown (server time).
    QDateTime dataInicial;
    // The stop shown, none while watching.
    const std::optional<StopRow> &parada() const { return m_parada; }

    QToolButton *B_Logoff;
    QLabel *lblTitulo;
    QLabel *lblParadoDesde;
    QLabel *lblDataInicial;
    StopButtonGrid *DBCtrlGrid1; // categories
    QLabel *lblCronometro;
    StopButtonGrid *DBCtrlGrid2; // motives of the category shown
    QLabel *lblLinhaProducao;
    QLabel *lblEstacaoTrabalho;
    QLabel *lblOperador;
    QTimer *TimerOcioso;
    QTimer *cronoTimer;

    // Handlers
    void TimerOciosoTimer();
    void cronoTimerTimer();
    void B_LogoffClick();
    void lblDescricaoCategoriaParadaClick(qint64 categoria);
    void lblDescricaoMotivoClick(qint64 motivo);
    // The application has nothing left to do: a stopped idle count starts.
    void ApplicationIdle();

protected:
    void FormShow() override;
    void closeEvent(QCloseEvent *event) override;
    // Leaving the screen: false keeps it (no reason chosen yet); true once the stop is closed,
    // or could not be closed and stays open for the next start.
    bool FormCloseQuery();

private:
    void montaTela();
    void instalaVigia();
    void atividade();
    // Records a stop of the mode from dataInicial and shows it; without an active plan table
    // nothing is recorded (told only when comMensagem).
    void insereParada(bool comMensagem);
    void mostraParada();
    void mostraCategoria(qint64 categoria);

    db::Database &m_db;
    IdleWatch m_ociosidade;
    StopChoice m_escolha;
    std::optional<StopRow> m_parada;
    qint64 m_categoriaMostrada = 0;
    double vIdTabelaPCP = 0;
    bool m_vigiando = false;
    bool m_saindoDaAplicacao = false;
    QObject *m_vigia = nullptr;
    // The running clock: the server's time when the screen opened, then the monotonic clock.
    QDateTime m_servidorNaAbertura;
    qint64 m_relogioNaAbertura = 0;
};

// Ends this process only, the way its user would: every window is asked to close and the
// application's event loops end, so the host returns from the module and shuts down normally.
void encerraAplicacao();

} // namespace weighing::stops
