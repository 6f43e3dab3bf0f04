/*
 * Lets the label-reading code drive the weighing station without knowing its window class. Label
 * reading calls the LabelStation interface and each override here is declared to answer one such
 * call against the single station held by reference. Queries such as the label text, the product
 * or the stable-weight flag go one way; commands that fill fields, move focus, show messages or
 * run station steps go the other. The port itself keeps no copy of the screen, so what label
 * reading sees is the station's state at the moment of the call.
 */
#pragma once
// Label reading's view of the weighing station: the board's and the station's rows, the fields
// a label fills, the station steps it runs and the windows it shows.

#include "weighing/labelreading/LabelStation.h"

namespace weighing {

class TF_PesagemDesossaDetalhe;

// Implements an interface instead of exposing the window, so a new need of label reading is added
// to LabelStation first and then overridden here.
class StationLabelPort : public labelreading::LabelStation
{
public:
    // The station must outlive the port, because the reference can be neither null nor pointed at
    // another station later.
    explicit StationLabelPort(TF_PesagemDesossaDetalhe &estacao) : m_e(estacao) {}

    labelreading::LabelContext contexto() const override;
    void mensagem(const QString &texto, int tamanho) override;
    void informacao(const QString &texto) override;
    void aviso(const QString &texto) override;
    void erro(const QString &texto) override;
    void erroProcesso(const QString &texto) override;
    void somErro() override;
    QString etiqueta() const override;
    void defineEtiqueta(const QString &texto) override;
    void habilitaEtiqueta() override;
    void focaEtiqueta() override;
    bool etiquetaManual() const override;
    void encerraEtiquetaManual() override;
    bool leitorTeclado() const override;
    QString produto() const override;
    void defineProduto(const QString &codigo) override;
    void defineDescricao(const QString &descricao) override;
    bool produtoSomenteLeitura() const override;
    bool produtoPodeFocar() const override;
    void focaProduto() override;
    void Edit3Exit() override;
    void definePeso(qint64 gramas) override;
    void focaPeso() override;
    void focaProximo() override;
    void defineGancheira(int pecas) override;
    bool gancheiraMarcada() const override;
    int pecasGancheira() const override;
    void defineClassificacao(qint64 especie, qint64 tipificacao, qint64 qualidade) override;
    bool pesagemManual() const override;
    bool painelPesoVisivel() const override;
    bool pesoEstavel() const override;
    void focaTaraGancheira() override;
    void focaPainelSuperior() override;
    void habilitaAbrir() override;
    void pressionaAbrir() override;
    void abrePesagem() override;
    void confirma() override;
    void mostraPainelMensagem(bool visivel) override;
    void ContinuarAposLeitura() override;
    void selecionaOrdem(qint64 idOrdemProducao) override;
    void LimpaDados() override;
    void AtualizaGrids() override;
    void bloqueiaTela() override;
    bool BuscarOpTendalAtiva() override;
    void DesmontarPallet(qint64 idPallet) override;
    void desabilitaConfirma() override;
    // Returned by reference, so a change made through the result reaches the list behind it
    // without a setter.
    QList<pallets::PalletRow> &cdsPalletTendal() override;
    QList<pallets::PalletRow> &cdsPalletAgrupadoPorLote() override;
    void zeraTarasDoGrupo() override;
    void mostraProgresso(int maximo) override;
    void posicionaProgresso(int posicao) override;
    void escondeProgresso() override;
    void LiberarMemoria() override;
    // A pointer, unlike abreLista below, which hands back a reference: a caller has to allow for
    // null here.
    labelreading::LabelList *lista() override;
    labelreading::LabelList &abreLista(int pecas) override;
    void atualizaResumo() override;
    void descartaCancelada() override;

private:
    TF_PesagemDesossaDetalhe &m_e;
};

} // namespace weighing
