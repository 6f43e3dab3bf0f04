#include "devices/TBalanca.h"

#include "devices/Texto.h"

namespace devices {
namespace {

// The frame as text: a string, or bytes taken as Latin-1.
QString textoDoQuadro(const QVariant &quadro)
{
    return quadro.typeId() == QMetaType::QString ? quadro.toString()
                                                 : QString::fromLatin1(quadro.toByteArray());
}

} // namespace

void TBalanca::processarString(const QVariant &quadro)
{
    FStringProcessada = false;
    std::optional<qint64> peso;
    QString s;
    if (quadro.typeId() == QMetaType::QString || quadro.typeId() == QMetaType::QByteArray) {
        s = textoDoQuadro(quadro);
        peso = extrairPesoPosicaoFixa(s);
    }
    if (!peso) {
        // Nothing is known of the weight on the scale: never stable, and the repetitions start
        // again with the next readable frame. The last readable weight stays in Peso.
        FPesoEstavel = false;
        FPesoEstavelAnterior = false;
        forgetPreviousWeight();
        return;
    }
    FPeso = *peso;
    if (m_previousAccepted && FPeso == FPesoAnterior)
        ++QuantidadeVezesPesoVerificado;
    else
        QuantidadeVezesPesoVerificado = 0;

    if (FUtilizaEstabilizacaoBalanca == 1 && caracterEstabilizacao(s) == FCaracterPesoEstavel)
        FPesoEstavel = true;
    else if (FUtilizaEstabilizacaoBalanca != 0)
        FPesoEstavel = false;
    else
        FPesoEstavel = QuantidadeVezesPesoVerificado >= FQuantidadeVerificacoesPeso;
    // A scale needs one of the two methods to ever be stable.
    if (FQuantidadeVerificacoesPeso == 0 && FUtilizaEstabilizacaoBalanca == 0)
        FPesoEstavel = false;
    if (FUtilizaProtocoloPrt1)
        FPesoEstavel = true;

    FPesoAnterior = FPeso;
    FPesoEstavelAnterior = FPesoEstavel;
    m_previousAccepted = true;
    FStringProcessada = true;
}

void TBalanca::forgetPreviousWeight()
{
    m_previousAccepted = false;
    QuantidadeVezesPesoVerificado = 0;
}

QString TBalanca::caracterEstabilizacao(const QString &s) const
{
    return copiar(s, FPosicaoCaracterEstabilizacao, 1);
}

std::optional<qint64> TBalanca::extrairPesoPosicaoFixa(const QString &s) const
{
    QString semQuebras = s;
    semQuebras.remove(u'\r').remove(u'\n');
    QString campo = copiar(semQuebras, FPosicaoInicioPeso, FTamanhoPeso);
    if (const qsizetype virgula = campo.indexOf(u','); virgula >= 0)
        campo.remove(virgula, 1);
    if (const qsizetype ponto = campo.indexOf(u'.'); ponto >= 0)
        campo.remove(ponto, 1);

    // Only ASCII digits, blanks and one decimal point are a weight: a sign, an overload mark or
    // any other character makes the field unusable.
    QString conferido = campo;
    if (const qsizetype ponto = conferido.indexOf(u'.'); ponto >= 0)
        conferido.remove(ponto, 1);
    conferido.remove(u' ');
    qint64 gramas = 0;
    if (conferido != somenteDigitos(conferido) ||
        !decimalParaGramas(campo, divisorDecimais(), &gramas))
        return std::nullopt;
    return gramas;
}

void configurarBalanca(TBalanca &balanca, const TParametrizacaoPeriferico &p)
{
    balanca.setPosicaoCaracterEstabilizacao(qint16(p.PosicoesInicioEstab));
    balanca.setCaracterPesoEstavel(p.CaracterEstab);
    balanca.setPosicaoInicioPeso(qint16(p.PosicoesInicioPeso));
    balanca.setTamanhoPeso(qint16(p.TamanhoString));
    balanca.setCasasDecimaisPeso(qint16(p.NumeroDecimais));
    balanca.setUtilizaEstabilizacaoBalanca(qint16(p.UtilizaEstabilizacaoBalanca));
    balanca.setQuantidadeVerificacoesPeso(qint16(p.QuantidadeVerificacaoPeso));
    balanca.setUtilizaProtocoloPrt1(p.protocoloBalancaPrix == 1);
}

} // namespace devices
