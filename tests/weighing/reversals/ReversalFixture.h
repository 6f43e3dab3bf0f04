#pragma once
// Reversals against the real server, on an operator's login: weighings recorded by the station's
// own confirmation (so their stock movements and consumed lots are the real ones), then reversed
// as F10 reverses them. A snapshot of the order's weighings, the lots and their movements shows
// what a reversal changed.

#include "weighing/confirmation/ConfirmationFixture.h"
#include "weighing/confirmation/ConfirmationOutcome.h"
#include "weighing/reversals/LastWeighing.h"
#include "weighing/reversals/Reversal.h"

#include <memory>

class ReversalTest : public ConfirmationTest
{
protected:
    void SetUp() override
    {
        ConfirmationTest::SetUp();
        if (HasFatalFailure())
            return;
        operador = createLogin("op", senhaOperador, {"kolva_operador"});
        exec("CALL kolva.pkg_kolva__set_empresa(1)");
        estacao = connectAs(operador, senhaOperador);
        estacao->executeScript("CALL kolva.pkg_kolva__set_empresa(1)");
    }

    // One confirmation as the station records it, on the operator's session: `pecas` pieces of
    // the lot, each with the label.
    QList<weighing::station::RecordedWeighing> pesa(db::Database &sessao, qint64 idLote,
                                                    const QString &etiqueta = {}, int pecas = 1,
                                                    qint64 pesoGramas = 20000)
    {
        weighing::station::WeighingData d = dados(pesoGramas, pecas, idLote);
        for (auto &p : d.pecas)
            p.etiqueta = etiqueta;
        const auto r = weighing::station::confirmar(sessao, d, {});
        EXPECT_EQ(r.desfecho, weighing::station::RecordingOutcome::Recorded)
            << r.mensagem.toStdString();
        return r.gravadas;
    }
    QList<weighing::station::RecordedWeighing> pesa(qint64 idLote, const QString &etiqueta = {},
                                                    int pecas = 1)
    {
        return pesa(*estacao, idLote, etiqueta, pecas);
    }

    // F10 as the station runs it, on a session: the last weighing, its rack, its records.
    QList<weighing::reversals::ReversedWeighing> f10(db::Database &sessao)
    {
        using namespace weighing::reversals;
        const auto ultima = ultimaPesagem(sessao, ordem, 0);
        if (!ultima)
            return {};
        const QList<TEtiqueta> etiquetas = etiquetasDaUltimaPesagem(
            sessao, *ultima, gancheiraDaEtiqueta(sessao, ultima->etiqueta));
        return estornar(sessao, etiquetas, QStringLiteral("ESTACAO-1"));
    }
    QList<weighing::reversals::ReversedWeighing> f10() { return f10(*estacao); }

    // The order's weighings, and for each lot: consumed or not (with its stamp) and its movements.
    QString estado(const QList<qint64> &lotes)
    {
        QStringList partes;
        partes << scalar(QStringLiteral("SELECT coalesce(string_agg(numero || ':' || peso || ':'"
                                        " || coalesce(id_lote_entrada::text, '-'), ','"
                                        " ORDER BY numero), 'sem pesagens')"
                                        " FROM kolva_pec.pesagem_desossa"
                                        " WHERE id_ordem_producao = %1")
                             .arg(ordem))
                      .toString();
        for (qint64 lote : lotes)
            partes << scalar(QStringLiteral(
                                 "SELECT concat_ws('|', l.cancelado,"
                                 " coalesce(l.data_cancelamento::text, '-'),"
                                 " coalesce(l.usuario_cancelamento, '-'),"
                                 " (SELECT coalesce(string_agg(operacao || quantidade, ','"
                                 "   ORDER BY sequencial_conta_corrente), 'sem movimentos')"
                                 "  FROM kolva_ven.conta_corrente_produto c"
                                 "  WHERE c.id_lote_entrada = l.id_lote_entrada))"
                                 " FROM kolva_pcp.lote_entrada l WHERE l.id_lote_entrada = %1")
                                 .arg(lote))
                          .toString();
        partes << scalar(QStringLiteral("SELECT count(*) || ' movimentos de pesagens'"
                                        " FROM kolva_ven.conta_corrente_produto"
                                        " WHERE id_pesagem_desossa IS NOT NULL"))
                      .toString();
        return partes.join(QStringLiteral(" / "));
    }

    const QString senhaOperador = QStringLiteral("senha-op");
    QString operador;
    std::unique_ptr<db::Database> estacao;
};
