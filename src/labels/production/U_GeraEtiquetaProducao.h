#pragma once
// Production labels: the box label of a stock lot printed from a label request on a thread of
// its own. Each request runs on its own thread, one after another in the order they were made
// (one queue for the whole process), on a connection of its own to the same server as the
// screen's, so that a rollback of the screen's transaction never takes the label's rows with it.

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <QThread>
#include <QVariant>
#include <atomic>
#include <functional>

class QProgressBar;
class QStatusBar;
class QTimer;
class QWidget;

namespace db {
class Database;
class Query;
} // namespace db

namespace labels {

// A slaughter lot and its piece count.
struct TLoteAbate
{
    QVariant idLoteAbate;
    QVariant quantidadePeca;
};

// One entry of the slaughter-lot list: its text and its object.
struct ItemLoteAbate
{
    QString texto;
    TLoteAbate loteAbate;
};

// The label request. Object references belong to the caller (nullptr: none). The label run
// reads seta2ViaImpressa, idMotivoSegundaVia, idLoteEntrada, imprimeTesteira, qtdEtiquetas,
// numeroCaixa, idLinhaProducao, codigoEmpresa, nomeTerminal, portaImpressora, idLayoutImpressao,
// dataBaseName and the values the layout's statement binds; it keeps its count in
// iteracaoEtiquetas and writes retornoValidacaoTesteira.
struct TEtiqueta
{
    QProgressBar *BarraProgressao = nullptr;
    QStatusBar *BarraStatus = nullptr;
    db::Query *Q_Rastreabilidade = nullptr;
    db::Query *Q_Resumo = nullptr;
    db::Query *Q_BuscaPallet = nullptr;
    db::Query *Q_SaldoProducao = nullptr;
    int iteracaoEtiquetas = 0;
    bool geraLoteEntrada = false;
    bool geraProducaoAutomatica = false;
    bool validaTesteira = false;
    bool seta2ViaImpressa = false;
    QVariant idMotivoSegundaVia;
    bool validaPcPrdRastreabilidade = false;
    bool atualizaPrateleira = false;
    bool usaSpoolImpressora = false;
    bool imprimeTesteira = false;
    bool utilizaRendimento = false;
    bool OrdemProducaoGenerica = false;
    bool retornoValidacaoTesteira = false;
    int qtdEtiquetas = 0;
    bool validaQtdMinima = false;
    int qtdPcMinima = 0;
    bool validaQtdMaxima = false;
    int qtdPcMaxima = 0;
    bool validaPesoMinimoMaximo = false;
    double pesoMinimo = 0;
    double pesoMaximo = 0;
    bool ImprimePallet = false;
    double PreEtiquetaID = 0;
    double PreEtiquetaQtdePecas = 0;
    QString PreEtiquetasLeitura;
    QVariant idLoteEntradaGerado;
    QString origemProcessoLinha;
    QString operacaoProcessoTela;
    double sequencialProduto = 0;
    QString codigoProduto;
    QString unidadeMedidaProduto;
    QString tipoPrateleira;
    QString portaImpressora;
    int qtdPC = 0;
    bool validaTara = false;
    double tara = 0;
    double taraEmbalagem = 0;
    double taraCaixa = 0;
    bool validaPeso = false;
    double pesoLiquido = 0;
    double pesoBruto = 0;
    QDateTime dataProducao;
    QDateTime dataImpressa;
    bool validarDataValidade = false;
    QDateTime dataValidade;
    QVariant dataAbate;
    QVariant dataCongelamento;
    QVariant sexo;
    int producao = 0;
    int reimpressao = 0;
    int reprocessamento = 0;
    int reclassificacao = 0;
    double tipoMovimento = 0;
    QString especieMovimento;
    QString numeroCaixa; // "ISENTO": the label has no box number
    QString codigoSif;
    double numeroLote = 0;
    double idParametroLote = 0;
    QVariant idLocalProducao;
    QVariant tipoEmbalagem;
    QVariant idOrdemVenda;
    QVariant idTabelaPcp;
    QVariant idItemTabelaPcp;
    QVariant idLoteAnteriorRep;
    QString cracha;
    QVariant idCarcacaPesagem;
    QVariant idLoteEntrada;
    int banda = 0;
    double idLinhaProducao = 0;
    QVariant codigoEmpresa;
    bool validaIdiomaProduto = false;
    QVariant idIdioma;
    double idLayoutImpressao = 0;
    double idLayoutImpressaoSecundaria = 0;
    bool imprimeCodigoFabricaCodBar = false;
    QString codigoFabricaCodBar;
    QString sqlFixaImpressao;
    QVariant codigoCliente;
    QVariant codigoProdutoSimilar;
    QVariant sequencialProdutoSimilar;
    QVariant idPallet;
    QVariant idGancheira;
    short atualizaLoteAbate = 0;
    QString nomeTerminal;
    QList<ItemLoteAbate> listaLoteAbate;
    double pesoPadraoReal = 0;
    bool utilizaProcessoProducao = false;
    double idProcesso = 0;
    QString agruparProcesso;
    QWidget *pnlConfirmaPesagem = nullptr;
    QTimer *TimerConfirmaPesagem = nullptr;
    double qtdeVara = 0;
    double idRecipienteIndustrial = 0;
    double taraTotalVara = 0;
    double pesoRecipiente = 0;
    db::Query *Q_EtiquetaInterna = nullptr;
    QString rastreabilidade;
    db::Query *Q_ParametrosAdicionais = nullptr;
    bool etiquetaInterna = false;
    bool atualizarQuantidadeEtiquetasInternasImpressas = false;
    QString dataBaseName; // empty: "data_base"
    bool setaImpressaoClassificacaoFinalRastreabilidade = false;
    QString codigoBarrasEtiquetaInterna;
    QVariant idRecepcaoOrigem;
    QVariant idRastreioOrigem;
    bool etiquetaRetornoMateriaPrima = false;
    double pesoRetornoMateriaPrima = 0;
    double qtdeEtiquetaRetorno = 0;

    // The request's identity at the printer. Empty: CriarEtq gives it a new one. A caller that
    // sends a request again after a failed print keeps it: labels the printer already took for
    // it are not printed a second time.
    QString idRequisicao;
};

// The box label thread: one label request, copied when created, printed while it holds the
// process-wide label lock. It deletes itself when done.
class TGeraEtiquetaTesteira : public QThread
{
    Q_OBJECT
public:
    ~TGeraEtiquetaTesteira() override;

    bool validouEtq = false;       // the current label may go on
    bool etiquetaImpressa = false; // the last print succeeded
    bool Impressaodll = false;     // the export layout has Unicode fields
    QString mensagemSincronizada;
    int tamanhoFonteMsg = 0;
    bool disparaSomErro = false;
    int quantidadeEtiquetasInternas = 0;
    TEtiqueta etiqueta; // its own copy of the request
    QString dataBaseNameThread;
    std::atomic<bool> FprocessoTerminado{false}; // the thread's work is over
    TLoteAbate loteAbate;

    // How the database work ran: on the thread's own connection, or (when that connection could
    // not be opened, e.g. the login cannot authenticate again) on the screen's connection, on the
    // screen's thread, before the thread started; the thread then only prints.
    enum class Conexao { Propria, DaTela };
    Conexao conexao() const { return m_conexao; }

signals:
    // Emitted at the end of the run with the request's result (retornoValidacaoTesteira).
    void concluida(bool retornoValidacaoTesteira);

protected:
    void run() override; // Execute

private:
    friend TGeraEtiquetaTesteira *CriarEtq(const TEtiqueta &etq, bool etqInterna);
    friend TGeraEtiquetaTesteira *CriarEtq(const TEtiqueta &etq, db::Database &tela,
                                           bool etqInterna);
    explicit TGeraEtiquetaTesteira(const TEtiqueta &etq);
    struct Execucao;
    Execucao *m_execucao = nullptr;
    Conexao m_conexao = Conexao::Propria;
};

// Starts the thread of a label request on the module's database (the data module's connection
// gives the server and the login) and returns it running. The caller does not wait.
TGeraEtiquetaTesteira *CriarEtq(const TEtiqueta &etq, bool etqInterna = false);
// The same with the screen's connection given.
TGeraEtiquetaTesteira *CriarEtq(const TEtiqueta &etq, db::Database &tela, bool etqInterna = false);

// Waits until every label thread of the process has finished, showing their messages meanwhile
// (run on the screen's thread: LibExit, tests).
void aguardarEtiquetas();

// Called on the label thread at the end of every request's run, with the thread and its copy of
// the request as the run left them (tests, logs). An empty function removes it.
void observarEtiquetas(std::function<void(const TGeraEtiquetaTesteira &)> observador);

// A box number: the next value of KOLVA_PCP.SQ_NUMERO_CAIXA in the number format of the line's
// company (KOLVA_PCP.PARAMETRO_NUMERO_ETIQUETA; "00000000" when it has none), followed by the
// line's factory code as "000" when the company prints it. codigoFabrica receives the factory
// code when given. Errors are raised (a lot is never stored without its box number).
QString gerarNumeroCaixa(db::Database &db, double idLinhaProducao,
                         QString *codigoFabrica = nullptr);

} // namespace labels
