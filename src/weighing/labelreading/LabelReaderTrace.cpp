// Traceability labels ("R"): one carcass quarter, checked against its slaughter record and
// listed for its hook, or standing for the box its quartering made.
#include "weighing/labelreading/LabelReader.h"

#include "weighing/confirmation/ConfirmationChecks.h"
#include "weighing/destination/DestinationStatements.h"
#include "weighing/labelreading/LabelCode.h"
#include "weighing/labelreading/LabelList.h"
#include "weighing/labelreading/LabelMessages.h"

namespace weighing::labelreading {

using station::LeitorBalanca;
using station::Manual;
using station::modoComLeitor;

namespace {

// These three go in as the second argument of recusaValidador, where the other refusals pass 20.
constexpr int kFonteEtiquetaInvalida = 27;
constexpr int kFontePeca = 23;
constexpr int kFonteJaLida = 30;

} // namespace

// Normalizes the code, checks its length and SIF, then hands it to one of two paths:
// validaPecaImpressa treats the label as the piece, validaCaixaDoQuarteio exchanges it for a box
// code.
void LabelReader::ValidarEtiquetaRastreabilidade()
{
    garanteConfiguracao();
    // The label is kept, recorded and looked up with the band's digit.
    m_estado.CodBarra = normalizaBanda(m_estado.CodBarra);
    m_estacao.defineEtiqueta(m_estado.CodBarra);
    m_estado.LeuEtiquetaRastreabilidade = true;
    const QString codigo = aparado(m_estado.CodBarra);
    if (modoComLeitor(m_estado.formaEntrada)) {
        // The length is checked only in the reader modes. It comes before position 16 is read for
        // tipo_peca, which validaCaixaDoQuarteio later uses to find the quartering.
        if (codigo.size() != kTamanhoEtiquetaRastreabilidade) {
            recusaValidador(kMsgEtiquetaInvalida, kFonteEtiquetaInvalida,
                            {true, false, false, false});
            m_estacao.mostraPainelMensagem(false);
            return;
        }
        m_estado.tipo_peca = digito(caractere(codigo, 16));
    }
    if (!sifConfere())
        return;
    // The comparison with Manual relies on the order of the enum values, so inserting or moving an
    // entry mode there changes which path a label takes.
    if (m_cfg.processoEtiqueta || m_estado.formaEntrada <= Manual)
        validaPecaImpressa(codigo);
    else
        validaCaixaDoQuarteio(codigo);
}

// Quartering labels are printed: the label is the piece itself.
void LabelReader::validaPecaImpressa(const QString &codigo)
{
    if (m_estado.formaEntrada != LeitorBalanca) {
        recusaValidador(kMsgRastreabilidadeLeitorBalanca, 20, {});
        return;
    }
    const QChar origem = caractere(codigo, 16);
    const QChar lado = caractere(codigo, 15);
    const int tipoPeca = digito(origem);
    const int banda = digito(lado);
    // Pieces 1 to 3 and sides 1 to 2 match the six flags A1 to B3 that Q_VerificaRegistroAbate
    // knows. A missing character is shown as empty text in the message.
    if (tipoPeca < 1 || tipoPeca > 3) {
        recusaValidador(msgOrigemInvalida(origem.isNull() ? QString() : QString(origem)),
                        kFontePeca, {});
        return;
    }
    if (banda < 1 || banda > 2) {
        recusaValidador(msgBandaInvalida(lado.isNull() ? QString() : QString(lado)), kFontePeca,
                        {});
        return;
    }
    const QString textoRegistro = textoRegistroAbate(codigo);
    bool numerico = false;
    const qint64 registro = textoRegistro.toLongLong(&numerico);
    // Both conditions are needed: text that is not a number converts to 0, and a numeric "000" is
    // no record either. The already-read checks are skipped for such a code, and it is refused
    // right after them.
    const bool registroValido = numerico && registro > 0;
    const QString letra = banda == 1 ? QStringLiteral("A") : QStringLiteral("B");
    if (registroValido) {
        if (pecaJaLida(m_db, registro, campoPeca(banda, tipoPeca))) {
            recusaValidador(kMsgPecaJaLida, kFontePeca, {});
            return;
        }
        // The product's composition can name other piece types. If one of them is already marked
        // as read on the same side of the carcass, this piece is refused too.
        for (const int referencia : referenciasDaComposicao(m_db, m_estacao.produto(), tipoPeca))
            if (pecaJaLida(m_db, registro, campoPeca(banda, referencia))) {
                recusaValidador(kMsgPecaJaLida, kFontePeca, {});
                return;
            }
    }
    if (!registroValido) {
        recusaValidador(msgRegistroInvalido(textoRegistro), 20, {});
        return;
    }
    m_estado.id_registro_abate = registro;
    m_estado.banda = banda;
    LabelList *listaAtual = m_estacao.lista();
    // Duplicates are looked for in two places: labels already weighed in the selected order come
    // from the database, those waiting on the current hook from the list. The list may not exist
    // yet, hence the null test.
    if (etiquetaPesadaNaOrdem(m_db, m_estacao.etiqueta(), m_ctx.ordemSelecionada)) {
        recusaValidador(kMsgEtiquetaJaLida, kFonteJaLida, {});
        return;
    }
    if (listaAtual && listaAtual->contains(m_estado.CodBarra)) {
        recusaValidador(kMsgEtiquetaJaLida, kFonteJaLida, {false, false, true, false});
        return;
    }
    const std::optional<TraceRecord> r = registroAbateEtiqueta(m_db, registro);
    if (!r) {
        recusaValidador(msgRegistroNaoEncontrado(textoRegistro), 20, {});
        return;
    }
    QString recepcao = m_lote ? tipoRecepcao(m_db, m_lote->idLoteEntrada) : QString();
    if (recepcao.isEmpty())
        recepcao = QStringLiteral("X");
    m_estado.v_tipo_recepcao = recepcao;
    m_estado.id_carcaca_pesagem = r->idCarcacaPesagem;
    // Receptions "R", "E" and "C" may lack a carcass weighing; the 1 lets them pass the zero test
    // below. A record with id 0 and reception "R" goes on with 1, while id 0 with "X" is refused.
    if (m_estado.id_carcaca_pesagem == 0 &&
        (recepcao == u"R" || recepcao == u"E" || recepcao == u"C"))
        m_estado.id_carcaca_pesagem = 1;
    m_estado.id_endereco_almoxarifado = r->idEnderecoAlmoxarifado;
    m_estado.minimoMesesCronologia = r->idadeMinima;
    m_estado.maximoMesesCronologia = r->idadeMaxima;
    if (m_estado.id_carcaca_pesagem == 0) {
        recusaValidador(kMsgSemPesagemCarcaca, 20, {});
        return;
    }
    // Compared only when the context has a slaughter date; without one, any date in the record is
    // accepted.
    if (m_ctx.dataAbate && *m_ctx.dataAbate != r->dataAbate) {
        recusaValidador(msgOutroAbate(r->dataAbate, *m_ctx.dataAbate), 20, {});
        return;
    }

    // Built after the record and carcass ids are stored in m_estado, unlike mercadoDestinoDaCaixa,
    // which zeroes both before building its context.
    station::DestinationContext c = station::contextoDestino(m_estado);
    c.idOrdemProducao = m_ctx.idOrdemProducao;
    c.operacao = m_ctx.operacao;
    c.dataAbate = m_ctx.dataAbate;
    c.lado = QString::number(banda);
    c.codigoEmpresa = m_ctx.codigoEmpresa;
    c.numeroCaixa = m_lote ? m_lote->numeroCaixa : QString();
    const station::DestinationResult destino = station::ValidarMercadoDestino(m_db, c);
    if (destino.recusa) {
        if (destino.recusa->somErro)
            m_estacao.somErro();
        m_estado.v_erro = true;
        if (leitorUsbManual())
            m_estado.erroUSB = true;
        // Set only when the refusal asks for it and a hook is being read, so a single label does
        // not raise the hook's error flag.
        if (destino.recusa->erroEtqGancheira && m_estado.lendo_gancheira)
            m_estado.erroEtqGancheira = true;
        m_estacao.mensagem(destino.recusa->mensagem, destino.recusa->tamanho);
        return;
    }

    if (m_estacao.produto().trimmed().isEmpty()) {
        m_estacao.informacao(kMsgInformeProduto);
        m_estacao.focaProduto();
        if (m_estacao.etiquetaManual())
            m_estacao.defineEtiqueta(QString());
        m_estado.v_erro = true;
        return;
    }

    const int pecas = m_estacao.pecasGancheira();
    // A hook of one piece is handled like a single label and gets no list.
    if (m_estacao.gancheiraMarcada() && pecas > 1) {
        LabelList &lista = m_estacao.abreLista(pecas);
        // Tested before appending, so a list that is already full refuses the label instead of
        // growing beyond the hook.
        if (lista.count() >= pecas) {
            m_estacao.atualizaResumo();
            if (leitorUsbManual())
                m_estado.erroUSB = true;
            m_estado.v_erro = true;
            m_estacao.mensagem(msgGancheiraCompleta(pecas), 20);
            return;
        }
        LabelRow linha;
        linha.ID_REGISTRO_ABATE = registro;
        linha.ID_ESPECIE = r->idEspecie;
        linha.ID_TIPIFICACAO = r->idTipificacao;
        linha.ID_QUALIDADE = r->idQualidade;
        linha.CODBAR_ETIQUETA = m_estado.CodBarra.left(kTamanhoMaximoCodigo);
        linha.BANDA = banda;
        linha.TIPO_PECA = tipoPeca;
        linha.ID_CARCACA_PESAGEM = m_estado.id_carcaca_pesagem;
        linha.ID_ENDERECO_ALMOXARIFADO = r->idEnderecoAlmoxarifado;
        linha.SEQUENCIAL_PRODUTO = m_ctx.sequencialProdutoOrdem;
        linha.ID_ORDEM_PRODUCAO = m_ctx.ordemSelecionada;
        // The order's product takes precedence; the product entered at the station is used only
        // when the order gives none.
        linha.codigoProduto = m_ctx.codigoProdutoOrdem.isEmpty() ? m_estacao.produto().trimmed()
                                                                 : m_ctx.codigoProdutoOrdem;
        lista.append(linha);
        m_estacao.atualizaResumo();
        // Reading continues only with the last piece. On a hook of 4, the first three labels are
        // listed and return here, and the fourth goes on to ContinuarAposLeitura.
        if (lista.count() < pecas)
            return;
    } else if (m_estado.id_registro_abate != 0) {
        m_estacao.defineClassificacao(r->idEspecie, r->idTipificacao, r->idQualidade);
    }
    m_estacao.ContinuarAposLeitura();
}

// Quartering labels are not printed: the label stands for the box its quartering made.
void LabelReader::validaCaixaDoQuarteio(const QString &codigo)
{
    bool numerico = false;
    const qint64 registro = textoRegistroAbate(codigo).toLongLong(&numerico);
    const int banda = digito(caractere(codigo, 15));
    // A code without a numeric record stores 0 and skips the lookup, so it ends in the same
    // refusal as a record with no quartering. A negative banda is stored as 0.
    m_estado.id_registro_abate = numerico ? registro : 0;
    m_estado.banda = std::max(0, banda);
    const std::optional<station::QuarteringFound> quarto =
        numerico
            ? station::registroQuarteio(m_db, registro, m_estado.banda, m_estado.tipo_peca, codigo)
            : std::nullopt;
    if (!quarto) {
        recusaValidador(kMsgSemQuarteio, 20, {true, false, false, false});
        return;
    }
    // From here on the box code replaces the traceability label, so the checks for box labels
    // apply to it.
    m_estado.CodBarra = quarto->codBarra;
    ValidarEtiquetaCaixa();
}

} // namespace weighing::labelreading
