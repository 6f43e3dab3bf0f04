#pragma once
// The label requests of the return screen. Each one starts from an empty request and sets the
// fields of its own label only, so nothing of an earlier request (a second copy's lot and
// reason) travels into a later label.
#include "labels/production/U_GeraEtiquetaProducao.h"
#include "weighing/returns/ReturnRecording.h"

namespace weighing::returns {

// Where the screen prints.
struct LabelTarget
{
    QString nomeTerminal;
    QString portaImpressora;
    qint64 codigoEmpresa = 0;
};

// The label of the lot a return has just created (and committed).
labels::TEtiqueta etiquetaDoRetorno(const ReadBox &caixa, const RecordedReturn &retorno,
                                    bool imprimeTesteira, const LabelTarget &destino);

// A row of the return list as the second copy needs it.
struct ReturnLabelRow
{
    qint64 idLoteEntrada = 0;
    QString numeroCaixa;
    QString codigoProduto;
    db::Value idLayoutExp, idIdioma, idIdiomaPcp;
};

// One row of the return screen's list (Q_PesagemRetorno), newest first. Weights in grams.
struct ReturnListRow : ReturnLabelRow
{
    QString descricao;
    QString dataProducao, dataValidade;
    qint64 peso = 0;
    qint64 quantidade = 0;
};
QList<ReturnListRow> listaDeRetornos(db::Database &db, qint64 idOrdemProducao);

// The second copy of a return's label, with the reason chosen in the second-copy dialog.
labels::TEtiqueta etiquetaSegundaVia(const ReturnLabelRow &linha, qint64 idMotivo,
                                     bool imprimeTesteira, const LabelTarget &destino);

} // namespace weighing::returns
