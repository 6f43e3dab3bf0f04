// Box labels: the checks of a stock box in their order, what an accepted box fills in, how the
// station goes on, and a hook rack read box by box in one transaction.
#include "weighing/labelreading/LabelReader.h"

#include "db/DatabaseError.h"
#include "shared/ErrorText.h"
#include "shared/Guard.h"
#include "shared/Translation.h"
#include "weighing/confirmation/ConfirmationValues.h"
#include "weighing/destination/DestinationStatements.h"
#include "weighing/labelreading/LabelCode.h"
#include "weighing/labelreading/LabelMessages.h"

namespace weighing::labelreading {

using station::Leitor;
using station::LeitorBalanca;
using station::modoComLeitor;

void LabelReader::ValidarEtiquetaCaixa()
{
    validaCaixa(false);
}

void LabelReader::validarEtiqueta()
{
    validaCaixa(true);
}

// Cuts the box number out of CodBarra, runs checaCaixa on it and, for a read, goes on to the
// weighing or the confirmation. At confirmation it returns before any of that and drops the
// result, so a refusal is seen only in the message and the state the checks leave behind.
void LabelReader::validaCaixa(bool naConfirmacao)
{
    garanteConfiguracao();
    // checaCaixa sets this again only near its end, so a box refused or accepted earlier would
    // otherwise keep the previous box's reception type.
    m_estado.v_tipo_recepcao.clear();
    const QString codigo = aparado(m_estado.CodBarra);
    // The layout is chosen by the length of the code, so the trimming has to come first: stray
    // spaces would select a different layout.
    const QList<LayoutItem> caixa =
        LocalizaParametros(int(codigo.size()), QStringLiteral("NUMERO_CAIXA"));
    int digitosFabrica = 0;
    if (m_cfg.imprimeEmpresa == 1) {
        const QList<LayoutItem> fabrica =
            LocalizaParametros(int(codigo.size()), QStringLiteral("CODIGO_FABRICA"));
        digitosFabrica = fabrica.isEmpty() ? 0 : fabrica.first().qtdDigitos;
    }
    const BoxNumber numero = numeroCaixa(
        codigo,
        caixa.isEmpty()
            ? std::nullopt
            : std::optional(LayoutSlice{caixa.first().posicao, caixa.first().qtdDigitos}),
        digitosFabrica);
    m_estado.tipo_peca = 0;
    // Reset just above, so a label without the "R" prefix does not inherit the last piece type. A
    // negative result from digito becomes 0.
    if (modoComLeitor(m_estado.formaEntrada) && codigo.startsWith(u'R'))
        m_estado.tipo_peca = std::max(0, digito(caractere(codigo, 16)));

    const bool aceita = checaCaixa(numero.numero, numero.completo(), naConfirmacao);
    if (naConfirmacao)
        return;
    const int forma = m_estado.formaEntrada;
    if (aceita) {
        if (forma == LeitorBalanca) {
            m_estacao.Edit3Exit();
            m_estacao.habilitaAbrir();
        }
        // While a pallet is being read, or when the scale still has to weigh, the panel is shown;
        // in the other cases an accepted box is confirmed at once.
        if (forma == LeitorBalanca || m_estado.vLendoPallet)
            m_estacao.mostraPainelMensagem(true);
        else
            m_estacao.confirma();
    }
    // This step looks at v_erro and not at aceita, so a refusal holds the weighing back only if it
    // has set v_erro.
    if (!m_estacao.pesagemManual() && forma == LeitorBalanca && !m_estado.v_erro) {
        m_estacao.Edit3Exit();
        m_estacao.abrePesagem();
    }
}

// A missing code on either side accepts the box; only two codes that differ refuse it. With no
// open lot it also passes, because checaCaixa refuses that case itself a few steps later.
bool LabelReader::sifConfere()
{
    if (!m_lote || m_lote->codigoSif.isEmpty())
        return true;
    const QString sifOrdem = sifDaOrdem(m_db, m_ctx.ordemSelecionada, m_ctx.idTabelaPcp);
    if (sifOrdem.isEmpty() || sifOrdem == m_lote->codigoSif.trimmed())
        return true;
    // This refusal does not go through the recusa helpers, so the sound and both error flags are
    // set here by hand.
    m_estacao.somErro();
    m_estado.erroUSB = true;
    m_estado.v_erro = true;
    m_estacao.mensagem(
        msgSifDiferente(m_lote->codigoSif, m_ctx.idOrdemProducao, m_ctx.idTabelaPcp, sifOrdem), 25);
    return false;
}

// The checks of a box in their order; false after the first refusal.
bool LabelReader::checaCaixa(const QString &numeroCaixa, bool completo, bool naConfirmacao)
{
    // The default refusal plus terminaGancheira, for the refusals below that end a hook rack.
    const Validador terminaGancheira{true, true, true, false};
    // During a rack read the boxes come from the rack itself, so this check would refuse them; at
    // confirmation it is left out as well.
    if (!m_estado.lendo_gancheira && !naConfirmacao) {
        if (const std::optional<QString> g = gancheiraDaCaixa(m_db, numeroCaixa)) {
            recusaValidador(msgCaixaDaGancheira(*g), 24, {});
            return false;
        }
    }
    if (!completo) {
        recusaValidador(kMsgCodigoInvalido, 24, terminaGancheira);
        return false;
    }
    // Fills m_lote for the steps below. It may stay empty, which is why they test it until the
    // missing lot is refused.
    abreLote(numeroCaixa);
    if (m_lote && m_lote->especieMovimento == u"DEV" && m_lote->liberado == 0) {
        recusaReset(kMsgDevolucaoAberta, 20);
        return false;
    }
    if (!naConfirmacao && !rastreioConfere())
        return false;
    if (m_cfg.utilizaQuebraFrioDesossa == 1 && m_estado.formaEntrada == Leitor && m_lote &&
        m_lote->idQuarteio != 0 && m_estado.versaoControleEstoque == 1) {
        recusaValidador(kMsgQuarteioSoLeitorBalanca, 18, {true, true, true, true});
        return false;
    }
    if (!sifConfere())
        return false;
    // Copied before the remaining checks, so these values are in the state even when the box is
    // refused further down.
    if (m_lote) {
        m_estado.v_apuracao_quantidade_expedida = m_lote->apuracaoQuantidadeExpedida;
        m_estado.v_tipo_classificacao = m_lote->tipoClassificacao;
        m_estado.LeuProdutoCompostoBalanca = m_lote->produtoComposto;
    }
    if (!m_lote) {
        recusaValidador(kMsgEtiquetaInexistente, 24, terminaGancheira);
        return false;
    }
    // From here on a lot exists. The checks work on a copy, which stays the same even if a method
    // they call replaces m_lote.
    const StockLot lote = *m_lote;
    if (lotePesado(m_db, lote.idLoteEntrada)) {
        recusaValidador(kMsgJaLidaDesossa, 24, terminaGancheira);
        return false;
    }
    if (!naConfirmacao) {
        // The second check runs only if the first lets the box through, so at most one of the two
        // messages appears.
        if (recusaVencimento(false) || recusaBloqueio(false))
            return false;
        // A reception of 0 on the order accepts any lot. With 12 on the order, a lot of reception
        // 15 is refused and one of reception 12 passes.
        if (m_ctx.recepcaoOrdem != 0 && m_ctx.recepcaoOrdem != lote.idRecepcaoProduto) {
            recusaValidador(msgRecepcaoFisica(lote.idRecepcaoProduto, m_ctx.recepcaoOrdem), 12,
                            terminaGancheira);
            return false;
        }
    }
    const int forma = m_estado.formaEntrada;

    // Boxes of reprocessing, of products moved without labels and of plan items received from
    // elsewhere are taken as they are, without slaughter data.
    if (m_ctx.operacao == u"R" || m_estado.vFormaMovimentacao == u"S" ||
        (lote.idItemTabelaPcp != 0 && lote.idItemRecepcaoProduto != 0)) {
        // This branch returns before the quartering lookup, so the zero-weight, leftover,
        // maximum-pieces and slaughter-date checks below do not apply to these boxes.
        m_estado.id_lote_entrada = lote.idLoteEntrada;
        m_estado.id_endereco_almoxarifado = lote.idEnderecoAlmoxarifado;
        aplicaProduto(lote.codigoProduto);
        m_estacao.defineDescricao(lote.descProduto);
        if (forma != LeitorBalanca)
            m_estacao.definePeso(lote.peso);
        // The confirmation stops here so that the quantity already entered is not overwritten.
        if (naConfirmacao)
            return true;
        m_estacao.defineGancheira(lote.quantidade);
        if (forma == LeitorBalanca) {
            m_estacao.Edit3Exit();
            m_estacao.habilitaAbrir();
            m_estacao.pressionaAbrir();
        }
        return true;
    }

    const std::optional<BoxQuartering> quarto =
        quarteioDaCaixa(m_db, m_ctx.codigoEmpresa, numeroCaixa);
    if (!quarto) {
        recusaValidador(kMsgNaoLocalizadaSistema, 24, terminaGancheira);
        return false;
    }
    // The carcass id and the side stored here are the keys with which dadosDoAbate and
    // ValidarProcedencia find the slaughter record, so they must be set before either runs.
    m_estado.id_lote_entrada = quarto->idLoteEntrada;
    m_estado.id_endereco_almoxarifado = quarto->idEnderecoAlmoxarifado;
    m_estado.id_carcaca_pesagem = quarto->idCarcacaPesagem;
    m_estado.banda = quarto->banda;
    m_estado.sobraProducao = quarto->sobraProducao;
    aplicaProduto(lote.codigoProduto);
    m_estacao.defineDescricao(lote.descProduto);

    // Applies in reader-and-scale mode too, although the label's weight is not entered there.
    if (lote.peso <= 0) {
        m_estacao.mensagem(kMsgPesoZero, 20);
        m_estado.v_erro = true;
        return false;
    }
    if (forma != LeitorBalanca)
        m_estacao.definePeso(lote.peso);

    if (m_estado.versaoControleEstoque == 2) {
        // Read back from the station's entry, so aplicaProduto has to run before this block.
        const QString produto = m_estacao.produto().trimmed();
        if (!materiaPrimaDeOrdemAtiva(m_db, m_ctx.idLinhaProducao, m_ctx.dataProducao, produto,
                                      m_cfg.utilizaControleProducao)) {
            recusaValidador(kMsgSemOpAtiva, 20, {true, true, false, false});
            m_estacao.focaProduto();
            return false;
        }
        const bool querSobra = sobraDaOrdem(m_db, m_ctx.idTabelaPcp, produto) == 1;
        const bool eSobra = m_estado.sobraProducao == 1;
        // The match is required both ways: an order that wants leftovers (1) refuses a box with
        // sobraProducao 0, and an order that does not refuses a box with 1. The message tells
        // which case it was.
        if (querSobra != eSobra) {
            recusaValidador(querSobra
                                ? msgSobraExigida(m_ctx.idTabelaPcp, produto, lote.descProduto)
                                : msgSobraRecusada(m_ctx.idTabelaPcp, produto, lote.descProduto),
                            20, {true, true, false, false});
            return false;
        }
    }

    // The limit itself is allowed: with a maximum of 4, a box of 4 pieces passes and one of 5 is
    // refused.
    if (lote.quantidade > m_cfg.pecasMaximaGancheira) {
        recusaValidador(kMsgPecasAcimaMaximo, 20, terminaGancheira);
        return false;
    }
    if (!naConfirmacao)
        m_estacao.defineGancheira(lote.quantidade);

    if (m_estacao.produto().trimmed().isEmpty()) {
        m_estacao.informacao(kMsgInformeProduto);
        m_estacao.focaProduto();
        m_estado.v_erro = true;
        return false;
    }
    m_estado.v_tipo_recepcao = tipoRecepcao(m_db, lote.idLoteEntrada);
    if (m_estado.v_tipo_recepcao == u"R")
        m_estado.id_carcaca_pesagem = 1;
    return dadosDoAbate();
}

// The carcass behind the box: species, typification and quality, the record, the age range
// that destination markets check, and the slaughter date.
bool LabelReader::dadosDoAbate()
{
    // No carcass behind the box means there is nothing to compare, so the box is accepted.
    if (m_estado.id_carcaca_pesagem == 0)
        return true;
    const bool recebida = m_estado.v_tipo_recepcao == u"R";
    const std::optional<station::DestinationSlaughterRow> r = station::registroAbate(
        m_db, m_estado.id_carcaca_pesagem,
        recebida && m_lote ? std::optional<qint64>(m_lote->idLoteEntrada) : std::nullopt,
        station::letraDoLado(QString::number(m_estado.banda)));
    bool aceita = true;
    // When no record is found nothing is filled in and the box is still accepted.
    if (r) {
        m_estacao.defineClassificacao(r->idEspecie, r->idTipificacao, r->idQualidade);
        m_estado.id_registro_abate = r->idRegistroAbate;
        m_estado.minimoMesesCronologia = r->idadeMinima;
        m_estado.maximoMesesCronologia = r->idadeMaxima;
        // Both dates must be known and the rule must demand a match. An order of 10 March refuses
        // a record of 11 March, but an order without a date refuses none.
        if (m_ctx.dataAbate && r->registro.dataAbate.isValid() && ExigeDataAbate() &&
            *m_ctx.dataAbate != r->registro.dataAbate) {
            recusaValidador(msgDataAbateLida(r->registro.dataAbate), 15, {true, true, true, false});
            aceita = false;
        }
    }
    // Has to run after a refusal as well, which is why the date check above sets aceita instead of
    // returning.
    if (recebida)
        m_estado.id_carcaca_pesagem = 0;
    return aceita;
}

// A hook rack ("G"): its boxes, each validated and recorded in turn inside one transaction; a
// box whose refusal ends the rack undoes the whole rack.
void LabelReader::lerGancheira()
{
    const QString id = idGancheira(m_estado.CodBarra);
    const std::optional<HookRack> g = gancheira(m_db, id);
    if (!g) {
        m_estado.v_erro = true;
        recusaDespacho(kMsgGancheiraNaoEncontrada, 20);
        return;
    }
    // A valid date here means the rack was already taken apart.
    if (g->dataDesmontagem.isValid()) {
        m_estado.v_erro = true;
        recusaDespacho(msgGancheiraDesmontada(
                           g->dataDesmontagem.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss")),
                           g->usuarioDesmontagem),
                       18);
        return;
    }
    const QStringList caixas = caixasDaGancheira(m_db, id);
    // Clears lendo_gancheira on every way out, including the rethrown SilentAbort and the
    // ForeignTransaction handler, which do not clear it themselves. Left set, it would switch off
    // the rack check for later single boxes.
    struct Leitura
    {
        station::StationState &estado;
        ~Leitura() { estado.lendo_gancheira = false; }
    } leitura{m_estado};
    try {
        db::TransactionSettings ajustes;
        ajustes.lockTimeoutMs = station::lockTimeoutConfirmacaoMs();
        db::Transaction transacao(m_db, db::Transaction::stepMode(m_db), ajustes,
                                  station::kMsgTransacaoAberta);
        m_estado.lendo_gancheira = true;
        m_estado.erroEtqGancheira = false;
        for (const QString &caixa : caixas) {
            // validaCaixa takes its code from CodBarra, so each box replaces the rack's own code
            // there.
            m_estado.CodBarra = caixa;
            m_estacao.defineEtiqueta(caixa);
            ValidarEtiquetaCaixa();
            // ValidarEtiquetaCaixa returns nothing, so this flag is what tells the loop to stop;
            // it is cleared before the first box so that an earlier rack cannot end this one.
            if (m_estado.erroEtqGancheira)
                break;
        }
        if (m_estado.erroEtqGancheira) {
            // Undone before the grids are refreshed, so that they do not show the rack's boxes as
            // recorded.
            transacao.rollback();
            m_estado.lendo_gancheira = false;
            m_estacao.AtualizaGrids();
            m_estacao.LimpaDados();
        } else {
            transacao.commit();
        }
    } catch (const shared::SilentAbort &) {
        // Leaves the method without a message, for the caller to deal with.
        throw;
    } catch (const db::ForeignTransaction &e) {
        m_estado.v_erro = true;
        m_estacao.erroProcesso(e.message());
    } catch (const std::exception &e) {
        m_estado.v_erro = true;
        m_estado.lendo_gancheira = false;
        m_estacao.erroProcesso(shared::mensagemLegivel(m_db, e) + u'\r' +
                               shared::translatedMessage(kMsgProcessoCancelado));
        m_estacao.AtualizaGrids();
    }
}

} // namespace weighing::labelreading
