#pragma once
// What label reading needs of the weighing station: the board's and the station's current
// rows, the fields it fills, the steps of the station it runs (the product step, F1, the
// confirmation) and the windows it shows. The station implements it over its widgets; tests
// implement it over plain fields.

#include "weighing/pallets/PalletRows.h"

#include <QDate>
#include <QString>
#include <optional>

namespace weighing::labelreading {

class LabelList;

// The rows the station stands on when a code arrives.
struct LabelContext
{
    qint64 codigoEmpresa = 0; // of the board's production line
    qint64 idLinhaProducao = 0;
    QDate dataProducao; // the board's production date
    QString nomeTerminal;

    // The board's weighing row (Q_PesagemDesossa).
    qint64 idOrdemProducao = 0;
    qint64 idTabelaPcp = 0;
    QString situacao; // "A": the order's raw-material lot is closed
    QString operacao; // "R": reprocessing
    std::optional<QDate> dataAbate;
    int loteAbateEtiqueta = 0;
    QString descFamilia;
    qint64 idFamilia = 0;

    // The company parameters on the board (Q_Parametros).
    int reclasProdutos = 0;
    int localizaMateriaPrima = 0;
    int controlaProducaoTerminal = 0;

    // The station's selected order (Q_OrdemProducao); ordensAbertas: the list is open on a row.
    bool ordensAbertas = false;
    qint64 ordemSelecionada = 0;
    qint64 tabelaSelecionada = 0;
    qint64 sequencialProdutoOrdem = 0;
    QString codigoProdutoOrdem;
    qint64 recepcaoOrdem = 0;          // ID_RECEPCAO_PRODUTO
    qint64 recepcaoRastreadaOrdem = 0; // ID_RECEPCAO_ITEM_RASTREADO
    int ignoraLeituraEtiqueta = 0;

    // What a plain pallet is recorded with: the keys of the typification, species, quality and
    // address combos, and the trolley tare NumEdit1 (grams).
    qint64 idTipificacao = 0;
    qint64 idEspecie = 0;
    qint64 idQualidade = 0;
    qint64 idEndereco = 0;
    qint64 taraCarretilha = 0;
    bool leitorSerial = false; // TipoLeitor "S"
};

class LabelStation
{
public:
    virtual ~LabelStation() = default;

    virtual LabelContext contexto() const = 0;

    // Windows: the large message box at a font size, the information, warning and error
    // dialogs, the ".:: Erro ::." box, and the error sound.
    virtual void mensagem(const QString &texto, int tamanho) = 0;
    virtual void informacao(const QString &texto) = 0;
    virtual void aviso(const QString &texto) = 0;
    virtual void erro(const QString &texto) = 0;
    virtual void erroProcesso(const QString &texto) = 0;
    virtual void somErro() = 0;

    // The label field Edit6 and manual typing (CheckBox2, "F12 - Manual ").
    virtual QString etiqueta() const = 0;
    virtual void defineEtiqueta(const QString &texto) = 0;
    virtual void habilitaEtiqueta() = 0;
    virtual void focaEtiqueta() = 0;
    virtual bool etiquetaManual() const = 0;
    // Reader mode: manual typing covers one code; a visible, ticked box is unticked.
    virtual void encerraEtiquetaManual() = 0;
    virtual bool leitorTeclado() const = 0; // TipoLeitor "L"

    // The product field Edit3 with its description Label13, and the product step (Edit3Exit),
    // which refuses a product the order does not take (v_erro).
    virtual QString produto() const = 0;
    virtual void defineProduto(const QString &codigo) = 0;
    virtual void defineDescricao(const QString &descricao) = 0;
    virtual bool produtoSomenteLeitura() const = 0;
    virtual bool produtoPodeFocar() const = 0;
    virtual void focaProduto() = 0;
    virtual void Edit3Exit() = 0;

    // Weight, hook rack and carcass data.
    virtual void definePeso(qint64 gramas) = 0;  // Edit2
    virtual void focaPeso() = 0;                 // Edit2, when it can take the focus
    virtual void focaProximo() = 0;              // the control after the label field
    virtual void defineGancheira(int pecas) = 0; // SpinGancheira; cbGancheira when above 1
    virtual bool gancheiraMarcada() const = 0;   // cbGancheira
    virtual int pecasGancheira() const = 0;      // SpinGancheira
    virtual void defineClassificacao(qint64 especie, qint64 tipificacao, qint64 qualidade) = 0;
    virtual bool pesagemManual() const = 0;     // ChkPesagemManual
    virtual bool painelPesoVisivel() const = 0; // Panel9
    virtual bool pesoEstavel() const = 0;       // the scale reports a stable weight
    virtual void focaTaraGancheira() = 0;
    virtual void focaPainelSuperior() = 0;

    // F1: pressed when its caption is "F1-&Abrir"; abrePesagem first sets that caption.
    virtual void habilitaAbrir() = 0;
    virtual void pressionaAbrir() = 0;
    virtual void abrePesagem() = 0;
    // "F5 - &Confirma" enabled and pressed: the confirmation runs inside this read.
    virtual void confirma() = 0;
    virtual void mostraPainelMensagem(bool visivel) = 0; // pnlMensagem
    virtual void ContinuarAposLeitura() = 0;

    // Station steps and the order list.
    virtual void selecionaOrdem(qint64 idOrdemProducao) = 0;
    virtual void LimpaDados() = 0;
    virtual void AtualizaGrids() = 0;
    virtual void bloqueiaTela() = 0; // every input control off but "&Sair"
    virtual bool BuscarOpTendalAtiva() = 0;
    virtual void DesmontarPallet(qint64 idPallet) = 0;
    virtual void desabilitaConfirma() = 0; // "F5 - &Confirma" off
    // The hanging-rail pallet loaded for the scale; emptied by every reading of a pallet, after
    // every weighing of it, and when the station closes.
    virtual QList<pallets::PalletRow> &cdsPalletTendal() = 0;
    // The grouped lot loaded for the scale, emptied the same way.
    virtual QList<pallets::PalletRow> &cdsPalletAgrupadoPorLote() = 0;
    // A grouped lot is weighed without trolley and hook tares: both set to 0 and, when either
    // field shows, the total tare and the net weight shown again.
    virtual void zeraTarasDoGrupo() = 0;

    // A long pallet: the progress panel pnlProgresso (shown over rows 1..maximo), and the
    // station's memory trimmed with its pending events run after each box (LiberarMemoria).
    virtual void mostraProgresso(int maximo) = 0;
    virtual void posicionaProgresso(int posicao) = 0;
    virtual void escondeProgresso() = 0;
    virtual void LiberarMemoria() = 0;

    // The hook's label list and its dialog: the list when the dialog exists; abreLista
    // creates it when missing, shows it when hidden and sets qtd_registros; atualizaResumo
    // refreshes its summary; descartaCancelada frees a dialog closed with Cancel.
    virtual LabelList *lista() = 0;
    virtual LabelList &abreLista(int pecas) = 0;
    virtual void atualizaResumo() = 0;
    virtual void descartaCancelada() = 0;
};

} // namespace weighing::labelreading
