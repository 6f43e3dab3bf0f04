// The entry of every read code and its dispatch by prefix.
#include "weighing/labelreading/LabelReader.h"

#include "shared/Guard.h"
#include "weighing/labelreading/LabelCode.h"
#include "weighing/labelreading/LabelList.h"
#include "weighing/labelreading/LabelMessages.h"

namespace weighing::labelreading {

using station::Leitor;
using station::LeitorBalanca;
using station::modoComBalanca;
using station::modoComLeitor;

namespace {

// Font sizes of the refusals as the operator sees them.
constexpr int kFonteLeituraDesativada = 14;
constexpr int kFonteNaoLocalizadaDespacho = 27;
constexpr int kFonteCodigoIlegivel = 24;

} // namespace

// The three references are kept, not owned: database, state and station must outlive the reader.
LabelReader::LabelReader(db::Database &db, station::StationState &estado, LabelStation &estacao)
    : m_db(db), m_estado(estado), m_estacao(estacao)
{
}

QList<LayoutItem> LabelReader::LocalizaParametros(int campoChave, const QString &colunaRelacionada)
{
    return localizaParametros(m_db, campoChave, colunaRelacionada);
}

void LabelReader::atualizaContexto()
{
    m_ctx = m_estacao.contexto();
}

void LabelReader::garanteConfiguracao()
{
    // m_cfgLida is up only while DataPacketLeitorPacket runs a read, so ProcessarEtiqueta reuses
    // the settings loaded there. Called on its own, it loads them each time, since the flag is not
    // raised here.
    if (m_cfgLida)
        return;
    atualizaContexto();
    m_cfg = lerConfiguracao(m_db, m_ctx.codigoEmpresa, m_ctx.idLinhaProducao);
}

bool LabelReader::leitorUsbManual() const
{
    return m_estacao.etiquetaManual() && modoComLeitor(m_estado.formaEntrada) &&
           m_estacao.leitorTeclado();
}

// Reset kind: the entry starts over; no sound.
void LabelReader::recusaReset(const QString &texto, int tamanho)
{
    m_estacao.mensagem(texto, tamanho);
    m_estacao.defineEtiqueta(QString());
    m_estado.CodBarra.clear();
    m_estacao.habilitaEtiqueta();
    m_estacao.LimpaDados();
    if (m_estacao.produtoSomenteLeitura())
        m_estacao.defineProduto(QString());
    m_estado.v_erro = true;
}

// Dispatcher kind: the label field is ready for the next code.
void LabelReader::recusaDespacho(const QString &texto, int tamanho)
{
    m_estacao.somErro();
    m_estacao.mensagem(texto, tamanho);
    m_estacao.habilitaEtiqueta();
    m_estacao.defineEtiqueta(QString());
    m_estado.CodBarra.clear();
    m_estacao.focaEtiqueta();
}

// Validator kind: with a keyboard reader in manual typing the field is read again.
void LabelReader::recusaValidador(const QString &texto, int tamanho, Validador como)
{
    if (como.som)
        m_estacao.somErro();
    // leitorUsbManual asks for a mode with a reader; usbEmQualquerModo drops that condition and
    // raises erroUSB for manual typing with a keyboard reader in the other modes too.
    if (leitorUsbManual() ||
        (como.usbEmQualquerModo && m_estacao.etiquetaManual() && m_estacao.leitorTeclado()))
        m_estado.erroUSB = true;
    if (como.terminaGancheira && m_estado.lendo_gancheira)
        m_estado.erroEtqGancheira = true;
    if (como.marcaErro)
        m_estado.v_erro = true;
    m_estacao.mensagem(texto, tamanho);
    // Outside manual typing CodBarra stays as it is here, and DataPacketLeitorPacket clears it at
    // the end of the read.
    if (m_estacao.etiquetaManual()) {
        m_estacao.habilitaEtiqueta();
        m_estacao.defineEtiqueta(QString());
        m_estacao.focaEtiqueta();
        m_estado.CodBarra.clear();
    }
}

void LabelReader::abreLote(const QString &numeroCaixa)
{
    // The number is kept even when no lot is found, so reabreLoteEntrada can ask again.
    m_caixaLote = numeroCaixa;
    m_lote = loteEntrada(m_db, m_ctx.codigoEmpresa, numeroCaixa);
}

void LabelReader::reabreLoteEntrada()
{
    atualizaContexto();
    if (!m_caixaLote.isEmpty())
        m_lote = loteEntrada(m_db, m_ctx.codigoEmpresa, m_caixaLote);
}

// The product goes into the product field unless the company reclassifies products and the
// field already holds one.
void LabelReader::aplicaProduto(const QString &codigo)
{
    if (!(m_ctx.reclasProdutos != 0 && !m_estacao.produto().trimmed().isEmpty()))
        m_estacao.defineProduto(codigo);
}

// Runs one read from start to end: refuse an unreadable code, reset what the last label left, load
// context and settings, preChecagens, ProcessarEtiqueta, then leave field, focus and flags ready
// for the next code. An empty code skips the middle and still reaches the steps by entry mode at
// the end.
void LabelReader::DataPacketLeitorPacket(const QString &str)
{
    m_estado.CodBarra = aparado(str);
    // A code no label can be is refused before anything reads or cuts it.
    const QString ilegivel = codigoIlegivel(m_estado.CodBarra);
    if (!ilegivel.isEmpty()) {
        m_estado.v_erro = true;
        if (leitorUsbManual())
            m_estado.erroUSB = true;
        recusaDespacho(ilegivel, kFonteCodigoIlegivel);
        return;
    }
    m_estacao.defineEtiqueta(m_estado.CodBarra);
    // A hidden weight panel means a new weighing at first; ProcessarEtiqueta can still take that
    // back for the label confirmed last.
    m_estado.Nova_Pesagem = !m_estacao.painelPesoVisivel();
    // Read once before the processing, so the steps after it go by the mode the read began in.
    const int forma = m_estado.formaEntrada;
    if (!m_estado.CodBarra.isEmpty()) {
        m_estado.v_erro = false;
        // What the last label left must not speak for this one.
        m_estado.id_lote_entrada = m_estado.id_endereco_almoxarifado = 0;
        m_estado.id_carcaca_pesagem = m_estado.id_registro_abate = 0;
        atualizaContexto();
        m_cfg = lerConfiguracao(m_db, m_ctx.codigoEmpresa, m_ctx.idLinhaProducao);
        // These settings stand for the whole read: its checks and the confirmation it runs.
        struct Leitura
        {
            // A reference, so the destructor lowers m_cfgLida however the block is left: by its
            // end, by the return after preChecagens or by an exception. A flag left up would make
            // garanteConfiguracao reuse old settings.
            bool &lida;
            ~Leitura() { lida = false; }
        } leitura{m_cfgLida = true};
        // A refusal here ends the whole method, so the Pesando and v_validar_nova_pesagem steps at
        // the bottom are not reached.
        if (!preChecagens())
            return;
        ProcessarEtiqueta();
        if (!m_estacao.etiquetaManual()) {
            if (forma == Leitor)
                m_estacao.focaProximo();
            else
                m_estacao.focaPeso();
        }
        if (!m_estacao.etiquetaManual() && forma == Leitor) {
            m_estacao.habilitaEtiqueta();
            m_estacao.defineEtiqueta(QString());
        }
        m_estado.CodBarra.clear();
    }
    if (forma == Leitor)
        m_estacao.encerraEtiquetaManual();
    if (modoComBalanca(forma)) {
        m_estado.Pesando = !m_estado.v_erro;
        m_estado.v_validar_nova_pesagem = true;
    }
}

bool LabelReader::produtoSemEtiqueta()
{
    if (!m_lote || m_lote->formaMovimentacao != u"S" || m_lote->movimentacaoProducao != u"M")
        return false;
    m_estacao.defineProduto(m_lote->codigoProduto);
    m_estacao.Edit3Exit();
    recusaReset(kMsgProdutoSemEtiqueta, 20);
    return true;
}

// The order consumes one traced reception item: the box must carry that trace.
bool LabelReader::rastreioConfere()
{
    // Nothing to compare without a lot, without open orders or when the order has no traced
    // reception, where 0 means none.
    if (!m_lote || !m_ctx.ordensAbertas || m_ctx.recepcaoRastreadaOrdem == 0)
        return true;
    if (m_lote->idRastreioOrigem == 0) {
        recusaReset(kMsgSemRastreio, 20);
        return false;
    }
    if (m_lote->idRastreioOrigem != m_ctx.recepcaoRastreadaOrdem) {
        recusaReset(msgRastreioDivergente(m_lote->idRastreioOrigem), 20);
        return false;
    }
    return true;
}

// The checks of the entry before the dispatch; false when the read ends here (the refusal is
// shown).
bool LabelReader::preChecagens()
{
    // A copy, because the refusals clear CodBarra.
    const QString codigo = m_estado.CodBarra;
    const LabelKind tipo = tipoEtiqueta(codigo);
    if (tipo == LabelKind::Traceability) {
        // The whole traceability code serves as box number here; caixaOuRastreabilidade later
        // takes the number by the layout.
        abreLote(codigo);
        if (produtoSemEtiqueta())
            return false;
        if (m_lote && m_lote->especieMovimento == u"DEV" && m_lote->liberado == 0) {
            recusaReset(kMsgDevolucaoAberta, 20);
            return false;
        }
        if (!rastreioConfere())
            return false;
        m_automatico = quarteioAutomatico(m_db, m_ctx.sequencialProdutoOrdem);
        if (m_automatico) {
            m_estacao.defineProduto(m_automatico->codigoProduto);
            m_estacao.Edit3Exit();
            if (!m_estacao.BuscarOpTendalAtiva()) {
                m_estado.v_erro = true;
                return false;
            }
        }
        // Past this point a lot or an automatic product exists, which the product choice for
        // LocalizarOrdemPorLoteAbate depends on: with no lot it reads m_automatico without a test.
        // Relaxing the condition would leave that access with no value.
        if (!m_lote && !(modoComLeitor(m_estado.formaEntrada) && m_automatico)) {
            recusaReset(kMsgNaoLocalizadaEstoque, 20);
            return false;
        }
        bool registroNumerico = false;
        const qint64 registro = textoRegistroAbate(codigo).toLongLong(&registroNumerico);
        if (registroNumerico) {
            LocalizarOrdemPorLoteAbate(
                m_lote ? m_lote->sequencialProduto : m_automatico->sequencialProduto, registro);
            // The outcome of the order searches is taken from v_erro, so it has to be tested after
            // each of them.
            if (m_estado.v_erro)
                return false;
        }
        if (!m_estacao.etiqueta().isEmpty() && ValidarProcedencia()) {
            m_estacao.defineEtiqueta(QString());
            shared::Abort();
        }
        LocalizarOrdemPorMateriaPrima();
        return !m_estado.v_erro;
    }
    // Grouped lots are left to the dispatch, and so are the other kinds when the product field
    // cannot take focus. A code without a lot also passes, for the dispatch to judge.
    if (tipo != LabelKind::GroupedLot && m_estacao.produtoPodeFocar()) {
        abreLote(codigo);
        if (produtoSemEtiqueta())
            return false;
        if (m_lote) {
            LocalizarOrdemPorMateriaPrima();
            if (m_estado.v_erro)
                return false;
            if (!m_estacao.etiqueta().isEmpty() && ValidarProcedencia()) {
                m_estacao.defineEtiqueta(QString());
                shared::Abort();
            }
            m_estacao.defineProduto(m_lote->codigoProduto);
            m_estacao.focaProduto();
            m_estacao.Edit3Exit();
            if (m_estado.v_erro)
                return false;
        }
    }
    return true;
}

void LabelReader::ProcessarEtiqueta()
{
    m_estacao.descartaCancelada();
    m_estado.banda = 0;
    if (!m_estado.CodBarra.isEmpty()) {
        garanteConfiguracao();
        if (m_ctx.ignoraLeituraEtiqueta == 1) {
            m_estacao.somErro();
            m_estacao.mensagem(msgLeituraDesativada(m_ctx.tabelaSelecionada),
                               kFonteLeituraDesativada);
            m_estacao.focaTaraGancheira();
            m_estado.v_erro = true;
        } else {
            m_estado.v_erro = false;
            m_estado.lendo_pallet = false;
            if (m_estado.utiliza_rendimento != 1 && m_ctx.situacao == u"A") {
                m_estacao.aviso(QStringLiteral(
                    "Não é possível abrir Pesagem! Lote de Matéria-Prima já encerrado! "));
                m_estacao.bloqueiaTela();
                m_estado.v_erro = true;
            } else {
                m_estado.id_lote_entrada = m_estado.id_endereco_almoxarifado = 0;
                m_estado.id_carcaca_pesagem = m_estado.id_registro_abate = 0;
                m_estado.minimoMesesCronologia = m_estado.maximoMesesCronologia = 0;
                m_estado.vLendoPallet = false;
                // Drops the lot preChecagens opened, so a rack, pallet or grouped lot does not run
                // against the lot of another search; boxes open theirs again by the layout.
                m_lote.reset();
                m_caixaLote.clear();
                switch (tipoEtiqueta(m_estado.CodBarra)) {
                case LabelKind::HookRack:
                    if (m_estado.formaEntrada == Leitor)
                        lerGancheira();
                    else
                        recusaDespacho(kMsgFormaEntradaGancheira, 20);
                    break;
                case LabelKind::Pallet:
                    lerPallet();
                    break;
                case LabelKind::GroupedLot:
                    if (m_estado.formaEntrada == LeitorBalanca) {
                        m_estado.vLendoPalletAgrupadoPorLote = alimentarPalletAgrupadoPorLote();
                    } else {
                        recusaDespacho(kMsgFormaEntradaLoteAgrupado, 20);
                    }
                    break;
                case LabelKind::Traceability:
                case LabelKind::Box:
                    caixaOuRastreabilidade();
                    break;
                }
            }
        }
    }
    // The same label cannot start a second weighing while its weight stays on the scale.
    if (!m_estado.v_erro && m_estacao.pesoEstavel() &&
        m_estado.vUltimoCodigoBarraConfirmado == m_estado.CodBarra)
        m_estado.Nova_Pesagem = false;
}

bool LabelReader::recusaVencimento(bool despacho)
{
    // The expiry day itself still counts as valid: with validity 10/05 a read on 10/05 passes and
    // one on 11/05 is refused. The date compared is the server's, so a wrong terminal clock
    // changes nothing. A lot with no validity date passes.
    if (!m_lote || !m_lote->dataValidade.isValid() || m_cfg.bloqueiaMateriaPrimaVencida != 1 ||
        !(m_lote->dataServidor > m_lote->dataValidade))
        return false;
    const QString texto = msgValidadeVencida(m_lote->dataValidade, m_estado.vLendoPallet);
    if (despacho)
        recusaDespacho(texto, 20);
    else
        recusaValidador(texto, 20, {});
    return true;
}

bool LabelReader::recusaBloqueio(bool despacho)
{
    if (!m_lote || m_lote->bloqueado != 1)
        return false;
    const std::optional<LotBlock> bloqueio = bloqueioDoLote(m_db, m_lote->idLoteEntrada);
    // A lot marked as blocked is refused even when no block record explains it; only the text
    // changes.
    const QString texto =
        !bloqueio ? kMsgBloqueioSemHistorico
                  : (m_estado.vLendoPallet ? bloqueio->mensagemErroPallet : bloqueio->mensagemErro);
    if (despacho)
        recusaDespacho(texto, 20);
    else
        recusaValidador(texto, 20, {});
    return true;
}

// m_lote must hold a lot, as it is read without a test; both callers check it first.
void LabelReader::outroProduto()
{
    m_estacao.somErro();
    recusaDespacho(msgOutroProduto(m_lote->codigoProduto, m_lote->descProduto), 18);
    m_estado.v_erro = true;
    m_estado.Pesando = false;
    shared::Abort();
}

// Box and traceability codes: the box number by the layout, the lot behind it, then the
// validator the stock-control version and the entry mode call for.
void LabelReader::caixaOuRastreabilidade()
{
    const QString codigo = m_estado.CodBarra;
    const bool rastreabilidade = tipoEtiqueta(codigo) == LabelKind::Traceability;
    // The layout is found by the length of the code, and only its first NUMERO_CAIXA item is used.
    // With none, numeroCaixa gets nullopt.
    const QList<LayoutItem> itens =
        LocalizaParametros(int(codigo.size()), QStringLiteral("NUMERO_CAIXA"));
    const std::optional<LayoutSlice> fatiaCaixa =
        itens.isEmpty()
            ? std::nullopt
            : std::optional(LayoutSlice{itens.first().posicao, itens.first().qtdDigitos});
    abreLote(numeroCaixa(codigo, fatiaCaixa, 0).numero);

    // Asked again because preChecagens does so only for traceability codes; it also replaces what
    // an earlier label left in m_automatico.
    m_automatico = quarteioAutomatico(m_db, m_ctx.sequencialProdutoOrdem);
    if (m_automatico) {
        m_estacao.defineProduto(m_automatico->codigoProduto);
        m_estacao.Edit3Exit();
        if (!m_estacao.BuscarOpTendalAtiva())
            return;
    }
    // A missing lot is let through in a mode without reader or with an automatic product, so
    // m_lote is tested before each use below.
    if (!m_lote && modoComLeitor(m_estado.formaEntrada) && !m_automatico) {
        recusaDespacho(kMsgNaoLocalizadaEstoque, kFonteNaoLocalizadaDespacho);
        return;
    }
    if (recusaVencimento(true) || recusaBloqueio(true))
        return;
    // The test against 0 keeps a lot without warehouse from matching settings without a return
    // warehouse, where both sides are 0.
    if (m_lote && m_lote->codigoAlmoxarifado == m_cfg.almoxarifadoDevolucao &&
        m_lote->codigoAlmoxarifado != 0 && m_cfg.devolucao == 1) {
        recusaDespacho(msgAlmoxarifadoDevolucao(m_cfg.descricaoDevolucao), 18);
        return;
    }
    // Placed after the refusals above, so a box refused by one of them leaves its pallet
    // assembled.
    if (m_lote && m_lote->desmontarAutomatico == 1)
        m_estacao.DesmontarPallet(m_lote->idPallet);

    // A band letter counts as its digit from here on.
    const int banda = digito(caractere(normalizaBanda(codigo), 15));
    // In versions other than 2 the lot's product is compared with the field before validation.
    // Version 2 fills the field from the lot first and compares at the very end.
    if (m_estado.versaoControleEstoque != 2) {
        // Only a lot that was found can belong to another product.
        if (m_lote && m_lote->codigoProduto != m_estacao.produto().trimmed() &&
            m_ctx.reclasProdutos == 0)
            outroProduto();
        if (rastreabilidade && (banda == 1 || banda == 2))
            ValidarEtiquetaRastreabilidade();
        else
            ValidarEtiquetaCaixa();
        return;
    }

    if (m_lote) {
        aplicaProduto(m_lote->codigoProduto);
        m_estacao.Edit3Exit();
        m_estado.id_lote_entrada = m_lote->idLoteEntrada;
        if (m_estado.v_erro)
            return;
    }
    if (rastreabilidade && codigo.size() == kTamanhoEtiquetaRastreabilidade) {
        bool numerico = false;
        const qint64 registro = textoRegistroAbate(codigo).toLongLong(&numerico);
        const int tipo = digito(caractere(codigo, 16));
        // The query runs only with a numeric record, a band from 1 and a piece type from 0;
        // otherwise the code is refused just like one the query does not find.
        const std::optional<QuarterProduct> quarto =
            numerico && banda > 0 && tipo >= 0
                ? buscaProdutoQuarteio(m_db, registro, banda, tipo, codigo, m_ctx.codigoEmpresa)
                : std::nullopt;
        if (!quarto) {
            recusaDespacho(kMsgEtiquetaInvalidaQuarteio, 16);
            return;
        }
        aplicaProduto(quarto->codigoProduto);
        m_estacao.Edit3Exit();
        m_estacao.defineEtiqueta(codigo);
        // The lot of the quarter takes the place of the one set from m_lote above.
        m_estado.id_lote_entrada = quarto->idLoteEntrada;
    }
    const int forma = m_estado.formaEntrada;
    // Leitor mode or operation R goes to the box validator whatever the code. In LeitorBalanca
    // mode a box does too, and a traceability code only with 0 at position 15 of the code as read.
    // The rest goes to the traceability validator.
    if (forma == Leitor || m_ctx.operacao == u"R")
        ValidarEtiquetaCaixa();
    else if (forma == LeitorBalanca && (!rastreabilidade || caractere(codigo, 15) == u'0'))
        ValidarEtiquetaCaixa();
    else
        ValidarEtiquetaRastreabilidade();
    // Compared last, against the product the field holds after validation; a reclassifying company
    // or an automatic product lifts the rule.
    if (m_lote && m_lote->codigoProduto != m_estacao.produto().trimmed() &&
        m_ctx.reclasProdutos == 0 && !m_automatico)
        outroProduto();
}

} // namespace weighing::labelreading
