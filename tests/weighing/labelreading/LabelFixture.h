#pragma once
// Label reading against the real server with a station of plain fields: a plant with one started
// order of the product on today's deboning line, barcode layouts for 8- and 16-character codes,
// and a station that keeps what it was told and what it was asked to do.

#include "shared/Guard.h"
#include "support/PlantFixture.h"
#include "weighing/labelreading/LabelList.h"
#include "weighing/labelreading/LabelReader.h"
#include "weighing/labelreading/LabelStation.h"
#include "weighing/state/StationState.h"

#include <QStringList>
#include <functional>
#include <optional>

// One window the operator saw.
struct Shown
{
    QString tipo; // "mensagem", "informacao", "aviso", "erro", "erroProcesso"
    QString texto;
    int tamanho = 0;
};

class PlainStation : public weighing::labelreading::LabelStation
{
public:
    weighing::labelreading::LabelContext ctx;
    QList<Shown> mostradas;
    QStringList passos; // "som", "Edit3Exit 1001", "confirma", "abrePesagem", "LimpaDados" …
    QString campoEtiqueta, campoProduto, descricao;
    qint64 peso = 0;
    int gancheira = 1;
    bool gancheiraLigada = false;
    bool manual = false, teclado = false, estavel = false, painelPeso = true;
    bool pesagemManualLigada = false, produtoSoLeitura = false, produtoFocavel = true;
    std::optional<weighing::labelreading::LabelList> listaAberta;
    // What the product step does with the product (nothing: accepted).
    std::function<void()> aoSairDoProduto;
    std::function<void()> aoConfirmar;

    weighing::labelreading::LabelContext contexto() const override { return ctx; }
    void mensagem(const QString &t, int n) override { mostradas.append({"mensagem", t, n}); }
    void informacao(const QString &t) override { mostradas.append({"informacao", t, 0}); }
    void aviso(const QString &t) override { mostradas.append({"aviso", t, 0}); }
    void erro(const QString &t) override { mostradas.append({"erro", t, 0}); }
    void erroProcesso(const QString &t) override { mostradas.append({"erroProcesso", t, 0}); }
    void somErro() override { passos << "som"; }
    QString etiqueta() const override { return campoEtiqueta; }
    void defineEtiqueta(const QString &t) override { campoEtiqueta = t; }
    void habilitaEtiqueta() override {}
    void focaEtiqueta() override {}
    bool etiquetaManual() const override { return manual; }
    void encerraEtiquetaManual() override { manual = false; }
    bool leitorTeclado() const override { return teclado; }
    QString produto() const override { return campoProduto; }
    void defineProduto(const QString &c) override { campoProduto = c; }
    void defineDescricao(const QString &d) override { descricao = d; }
    bool produtoSomenteLeitura() const override { return produtoSoLeitura; }
    bool produtoPodeFocar() const override { return produtoFocavel; }
    void focaProduto() override {}
    void Edit3Exit() override
    {
        passos << "Edit3Exit " + campoProduto;
        if (aoSairDoProduto)
            aoSairDoProduto();
    }
    void definePeso(qint64 g) override { peso = g; }
    void focaPeso() override {}
    void focaProximo() override {}
    void defineGancheira(int n) override
    {
        gancheira = n;
        if (n > 1)
            gancheiraLigada = true;
    }
    bool gancheiraMarcada() const override { return gancheiraLigada; }
    int pecasGancheira() const override { return gancheira; }
    void defineClassificacao(qint64 e, qint64 t, qint64 q) override
    {
        passos << QStringLiteral("classificacao %1 %2 %3").arg(e).arg(t).arg(q);
    }
    bool pesagemManual() const override { return pesagemManualLigada; }
    bool painelPesoVisivel() const override { return painelPeso; }
    bool pesoEstavel() const override { return estavel; }
    void focaTaraGancheira() override {}
    void focaPainelSuperior() override {}
    void habilitaAbrir() override {}
    void pressionaAbrir() override { passos << "pressionaAbrir"; }
    void abrePesagem() override { passos << "abrePesagem"; }
    void confirma() override
    {
        passos << "confirma";
        if (aoConfirmar)
            aoConfirmar();
    }
    void mostraPainelMensagem(bool v) override
    {
        if (v)
            passos << "pnlMensagem";
    }
    void ContinuarAposLeitura() override { passos << "ContinuarAposLeitura"; }
    void selecionaOrdem(qint64 id) override
    {
        passos << QStringLiteral("ordem %1").arg(id);
        ctx.ordemSelecionada = ctx.idOrdemProducao = id;
    }
    void LimpaDados() override { passos << "LimpaDados"; }
    void AtualizaGrids() override { passos << "AtualizaGrids"; }
    void bloqueiaTela() override { passos << "bloqueiaTela"; }
    bool BuscarOpTendalAtiva() override { return true; }
    void DesmontarPallet(qint64 id) override { passos << QStringLiteral("desmonta %1").arg(id); }
    void desabilitaConfirma() override { passos << "desabilitaConfirma"; }
    QList<weighing::pallets::PalletRow> palletTendal;
    QList<weighing::pallets::PalletRow> &cdsPalletTendal() override { return palletTendal; }
    QList<weighing::pallets::PalletRow> grupo;
    QList<weighing::pallets::PalletRow> &cdsPalletAgrupadoPorLote() override { return grupo; }
    void zeraTarasDoGrupo() override { passos << "zeraTaras"; }
    // The progress panel: shown while progressoVisivel; its furthest position.
    bool progressoVisivel = false;
    int progressoMaximo = 0, progressoPosicao = 0;
    void mostraProgresso(int maximo) override
    {
        progressoVisivel = true;
        progressoMaximo = maximo;
    }
    void posicionaProgresso(int p) override { progressoPosicao = std::max(progressoPosicao, p); }
    void escondeProgresso() override { progressoVisivel = false; }
    void LiberarMemoria() override {}
    weighing::labelreading::LabelList *lista() override
    {
        return listaAberta ? &*listaAberta : nullptr;
    }
    weighing::labelreading::LabelList &abreLista(int pecas) override
    {
        if (!listaAberta)
            listaAberta.emplace();
        listaAberta->qtd_registros = pecas;
        return *listaAberta;
    }
    void atualizaResumo() override {}
    void descartaCancelada() override {}

    // The texts of the windows shown, in order.
    QStringList textos() const
    {
        QStringList t;
        for (const Shown &s : mostradas)
            t << s.texto;
        return t;
    }
};

class LabelReadingTest : public PlantTest
{
protected:
    void SetUp() override
    {
        PlantTest::SetUp();
        if (HasFatalFailure())
            return;
        tabela = erp->planTable(linha);
        ordem = erp->order(empresa, tabela, produto);
        erp->barcodeLayout(8, 1, 8);
        erp->barcodeLayout(16, 1, 16);
        estacao.ctx.codigoEmpresa = empresa.codigo;
        estacao.ctx.idLinhaProducao = linha;
        estacao.ctx.dataProducao = QDate::currentDate();
        estacao.ctx.nomeTerminal = QStringLiteral("ESTACAO-1");
        estacao.ctx.idOrdemProducao = estacao.ctx.ordemSelecionada = ordem;
        estacao.ctx.idTabelaPcp = estacao.ctx.tabelaSelecionada = tabela;
        estacao.ctx.ordensAbertas = true;
        estacao.ctx.sequencialProdutoOrdem = produto.sequencial;
        estacao.ctx.codigoProdutoOrdem = QString::number(produto.code);
        estacao.campoProduto = QString::number(produto.code);
        estado.formaEntrada = weighing::station::Leitor;
        leitor.emplace(db(), estado, estacao);
    }

    // Reads one code as every reader hands it in; a silent stop ends the read quietly.
    void le(const QString &codigo)
    {
        try {
            leitor->DataPacketLeitorPacket(codigo);
        } catch (const shared::SilentAbort &) {
            paradaSilenciosa = true;
        }
    }
    // The only window shown, as "text|size".
    QString unica() const
    {
        if (estacao.mostradas.size() != 1)
            return QStringLiteral("%1 windows: ").arg(estacao.mostradas.size()) +
                   estacao.textos().join(" || ");
        return estacao.mostradas.first().texto + "|" +
               QString::number(estacao.mostradas.first().tamanho);
    }
    erp::Lot caixa(const erp::LotSpec &spec = {}) { return erp->lot(empresa, produto, spec); }

    qint64 tabela = 0, ordem = 0;
    weighing::station::StationState estado;
    PlainStation estacao;
    std::optional<weighing::labelreading::LabelReader> leitor;
    bool paradaSilenciosa = false;
};
