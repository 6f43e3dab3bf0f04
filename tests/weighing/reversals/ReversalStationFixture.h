#pragma once
// The station on an operator's login with an order whose weighings are boxes with their own
// labels, as the reversal tests need them.

#include "support/StationFixture.h"

class ReversalStation : public StationScreen
{
protected:
    void SetUp() override
    {
        StationScreen::SetUp();
        if (HasFatalFailure())
            return;
        linhaEOperador("M");
        ordem = novaOrdem();
    }
    // A weighing of a box of its own, recorded with the box's label; returns the box.
    erp::Lot pesagemDeCaixa(const QString &pesoKg)
    {
        const erp::Lot box = erp->lot(empresa, produto, pesoKg);
        const qint64 id = erp->weighing(ordem, produto, pesoKg, box.id);
        exec(QString("UPDATE kolva_pec.pesagem_desossa SET etiqueta_rastreabilidade = '%1'"
                     " WHERE id_pesagem_desossa = %2")
                 .arg(box.boxNumber)
                 .arg(id));
        return box;
    }
    // The order's weighings as "number:weight,…", "-" when none is left.
    QString pesagens()
    {
        return scalar(QString("SELECT coalesce(string_agg(numero || ':' || peso, ','"
                              " ORDER BY numero), '-') FROM kolva_pec.pesagem_desossa"
                              " WHERE id_ordem_producao = %1")
                          .arg(ordem))
            .toString();
    }

    qint64 ordem = 0;
};
