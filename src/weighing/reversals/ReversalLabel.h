#pragma once
// The station's reversal record: what one reversal removes (the weighing, its stock movements)
// and gives back (the raw-material lot). F10 and the label dialog fill it; the reversal acts only
// on a confirmed record and the station clears it afterwards, so that a later call without a
// confirmation finds nothing to reverse. Weights are in grams.

#include <QDate>
#include <QString>

namespace weighing::reversals {

enum class Estorno { ETIQUETA, ULTIMA_PESAGEM };

struct TTipoEstorno
{
    Estorno Estono = Estorno::ETIQUETA;
};

struct TEtiqueta
{
    TTipoEstorno tipoEstorno;
    QString CodigoBarras; // the weighing's ETIQUETA_RASTREABILIDADE
    int flagProdutoComposto = 0;
    qint64 idLoteEntrada = 0;
    QString especieMovimento;
    QString numeroCaixa;
    QString tipoMovimento;
    qint64 peso = 0; // grams
    qint64 idParametroLote = 0;
    qint64 quantidade = 0;
    qint64 idLinhaProducao = 0;
    qint64 codigoAlmoxarifado = 0;
    qint64 sequencialProduto = 0;
    int flagDesossa = 0;
    qint64 idQuarteio = 0;
    qint64 idPesagemDesossa = 0;
    QString codigoProduto;
    QString descricaoProduto;
    QString numeroLote;
    QDate dataProducao;
    qint64 pesoBruto = 0; // grams
    qint64 taraTotal = 0; // grams
    bool ConfimadoEstorno = false;
};

// Every field back to empty: texts empty, numbers 0, the reversal unconfirmed.
void LimparEtiqueta(TEtiqueta &etiqueta);

// A traceability label ("R" + slaughter record + side + piece): its composed-product lot is not
// put back with an entry movement.
bool etiquetaRastreabilidade(const TEtiqueta &etiqueta);

} // namespace weighing::reversals
