// The order a label leads to (by its slaughter lot, by its raw material), the slaughter-date
// rules and the origin check.
#include "weighing/labelreading/LabelReader.h"

#include "weighing/destination/DestinationStatements.h"
#include "weighing/labelreading/LabelMessages.h"

namespace weighing::labelreading {

namespace {

// Shared by the date refusals of the label's slaughter lot and of the confirmation.
constexpr int kFonteDataAbate = 15;

} // namespace

// Decides in three steps. Unless the destination-market setting is 1, the dates must match; with
// it, an export order follows its own destination's requirement, and other orders follow the
// internal market's rule. It reads m_cfg and m_ctx, so both must be current.
bool LabelReader::ExigeDataAbate()
{
    if (m_cfg.dataAbateMercadoDestino != 1)
        return true;
    const station::DestinationOrder destino =
        station::verificaDestino(m_db, m_ctx.ordemSelecionada);
    if (destino.ordemExportacao != 0)
        return destino.exigencias.dataAbate;
    // With no rule on record for the internal market, the match is demanded.
    return destinoInternoExigeDataAbate(m_db).value_or(true);
}

// Compares the dates first, then looks for the order that takes this slaughter lot and product,
// and moves the station to it.
void LabelReader::LocalizarOrdemPorLoteAbate(qint64 sequencialProduto, qint64 idRegistroAbate)
{
    if (m_ctx.loteAbateEtiqueta == 0 || !ExigeDataAbate())
        return;
    const QDate dataRegistro = dataAbateRegistro(m_db, idRegistroAbate);
    // An order without a date becomes a null date here, which differs from every valid one and so
    // refuses the label; dadosDoAbate skips its check in that case.
    const QDate dataOrdem = m_ctx.dataAbate.value_or(QDate());
    if (dataOrdem != dataRegistro) {
        recusaValidador(msgDataAbateLida(dataRegistro), kFonteDataAbate, {true, true, true, false});
        return;
    }
    const SlaughterLot lote = loteAbateDoRegistro(m_db, idRegistroAbate);
    const std::optional<OrderFound> ordem =
        ordemDoLoteAbate(m_db, idRegistroAbate, sequencialProduto, m_ctx.dataProducao,
                         m_ctx.controlaProducaoTerminal, m_ctx.nomeTerminal);
    if (ordem) {
        // While a pallet is validated the selected order stays as it is and only the product is
        // applied. Otherwise the context is read again, since m_ctx still describes the order
        // selected before.
        if (!m_estado.ValidandoPallet) {
            m_estacao.selecionaOrdem(ordem->idOrdemProducao);
            atualizaContexto();
        }
        aplicaProduto(ordem->codigoProduto);
        m_estacao.Edit3Exit();
        return;
    }
    // Silent when erroUSB is already set, so that a second message does not follow an earlier
    // refusal.
    if (m_estado.versaoControleEstoque == 2 && !m_estado.erroUSB)
        recusaReset(msgLoteAbateForaDaOp(lote.numeroLote, lote.sequencia, m_ctx.tabelaSelecionada),
                    20);
}

void LabelReader::LocalizarOrdemPorMateriaPrima()
{
    if (m_ctx.localizaMateriaPrima != 1 || !m_lote)
        return;
    const QList<OrderFound> ordens = ordensDaMateriaPrima(
        m_db, m_ctx.idLinhaProducao, m_ctx.dataProducao, m_lote->sequencialProduto);
    // Only a single match selects an order. None leaves the station unchanged without a message,
    // and two or more are listed for the operator.
    if (ordens.size() == 1) {
        if (!m_estado.ValidandoPallet) {
            m_estacao.selecionaOrdem(ordens.first().idOrdemProducao);
            atualizaContexto();
        }
        aplicaProduto(ordens.first().codigoProduto);
        m_estacao.Edit3Exit();
        return;
    }
    if (ordens.size() > 1 && !m_estado.erroUSB) {
        QStringList descricoes;
        for (const OrderFound &o : ordens)
            descricoes.append(o.descricao);
        recusaReset(msgVariasOpsAtivas(descricoes), 20);
    }
}

// Here true means refused, the reverse of the other checks. It relies on the carcass id and side
// left in the state by the read, and a missing slaughter record counts as not refused.
bool LabelReader::ValidarProcedencia()
{
    garanteConfiguracao();
    if (m_cfg.ativarValidacaoProcedencia != 1)
        return false;
    const std::optional<station::DestinationSlaughterRow> registro =
        station::registroAbate(m_db, m_estado.id_carcaca_pesagem,
                               m_lote ? std::optional<qint64>(m_lote->idLoteEntrada) : std::nullopt,
                               station::letraDoLado(QString::number(m_estado.banda)));
    if (!registro ||
        procedenciaPermitida(m_db, registro->idDestinoProcedencia, m_ctx.ordemSelecionada))
        return false;
    m_estacao.erro(msgProcedencia(siglaDestino(m_db, registro->idDestinoProcedencia),
                                  procedenciasDaOrdem(m_db, m_ctx.ordemSelecionada)));
    m_estacao.focaPainelSuperior();
    m_estacao.habilitaEtiqueta();
    return true;
}

bool LabelReader::ConferirDataAbateCaixa()
{
    atualizaContexto();
    // Read afresh instead of through garanteConfiguracao, so ExigeDataAbate below judges by the
    // settings in force at confirmation. The context comes first because it supplies the company
    // and line.
    m_cfg = lerConfiguracao(m_db, m_ctx.codigoEmpresa, m_ctx.idLinhaProducao);
    // A date missing on either side leaves nothing to compare, so the box passes.
    if (!m_ctx.dataAbate || !m_lote || !m_lote->dataAbate.isValid())
        return true;
    // A box of a carcass's quartering is checked by the destination markets instead.
    if (!caixaSemQuarteio(m_db, m_lote->numeroCaixa) || !ExigeDataAbate())
        return true;
    if (*m_ctx.dataAbate == m_lote->dataAbate)
        return true;
    m_estacao.somErro();
    m_estacao.mensagem(msgDataAbateLida(m_lote->dataAbate), kFonteDataAbate);
    return false;
}

} // namespace weighing::labelreading
