#pragma once
// The production-order board ("Entrada Produção"): the orders that the chosen line has to
// enter on the chosen date at this station, with what each has done so far; the gateway to the
// weighing station, and the manual closing and finishing of orders.
//
// The station and its dialogs read the board's fields and the current rows of its queries
// (through the module-global board); these stay where they are while the station is open.

#include "db/Query.h"
#include "weighing/board/TCF_PesagemDesossa.h"

#include <QDate>
#include <QVariant>

namespace weighing {

class BoardGridModel;
namespace stops {
class TF_ControleParadaProducao;
}

class TF_PesagemDesossa : public TCF_PesagemDesossa
{
    Q_OBJECT
public:
    // On the module's database (the host's connection).
    explicit TF_PesagemDesossa(QWidget *parent = nullptr);
    explicit TF_PesagemDesossa(db::Database &database, QWidget *parent = nullptr);
    ~TF_PesagemDesossa() override;

    db::Database &database() const { return *m_db; }

    // Fields the station reads
    QString NomeTerminal;  // the station name, upper case
    QString AliasTerminal; // NOME_ALIAS of the station's scale parameters
    bool UsandoLocalProducao = false;
    int LocalProducao = 0; // -1: places are used and the user has none; 0: not used
    double numero_decimais = 2;
    bool parametro_balanca = false;
    QVariant v_utiliza_rendimento;

    // Current rows the station reads: the chosen order, line, company parameters, station
    // scale parameters and stage.
    db::Query Q_PesagemDesossa;
    db::Query Q_Linha;
    db::Query Q_LinhaPadrao;
    db::Query Q_Parametros;
    db::Query Q_Processo;
    db::Query Q_Parametro_Balanca;
    // The chosen production date.
    QDate dataDesossa() const;
    // True when an order is chosen (the list is open and stands on a row).
    bool temOrdem() const;

    // Handlers
    void B_LocalizaClick() override;
    void b_detalheClick();
    // The weighing report of the chosen order.
    void b_imprimeClick();
    void B_EncerraClick();
    void B_EncerrarOPClick();
    void AjustaLinha();
    void AdrockDateTimeEdit1Exit();

    BoardGridModel *gridModel() const { return m_model; }

    // The production-stop control of this board: created and released with it, started when the
    // company records its stops; the station reaches it here.
    stops::TF_ControleParadaProducao *F_ControleParadaProducao;
    void btnPararClick();

protected:
    void FormShow() override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    // Shows the weighing station for the chosen order and returns when it closes.
    virtual void abrirEstacao();

private:
    void liga();
    void Q_LinhaAfterScroll();
    void Q_PesagemDesossaAfterOpen();
    void Q_PesagemDesossaAfterScroll();
    void Q_Parametro_BalancaAfterOpen();
    void preencheLinhas();
    void preencheProcessos();
    void escolheOrdem(int queryRow);
    // Back on the order's row after the list was read again, when the list still shows it.
    void voltaParaOrdem(qint64 idOrdemProducao);
    void atualizaRodape();
    // Refuses a date after the server's: error, focus back in the date box.
    bool confereData();
    void recusaData();
    void agendaConferenciaData(bool buscar);
    QString tipoProcesso() const;
    qint64 empresaDaLinha() const;

    db::Database *m_db;
    BoardGridModel *m_model;
    bool m_localizando = false;
    int m_recusasData = 0;
    bool m_conferenciaAgendada = false;
    bool m_buscaAgendada = false;
};

} // namespace weighing
