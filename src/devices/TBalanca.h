#pragma once
// The scale frame interpreter of the generic reading routine: the weight and the stability
// character at fixed positions of each frame, stability by character or by repeated weights.
// Weights are kept in grams; Peso() gives kilograms.

#include "devices/TParametrizacaoPeriferico.h"

#include <QDateTime>
#include <QString>
#include <QVariant>
#include <QtGlobal>
#include <optional>

namespace devices {

class TBalanca
{
public:
    TBalanca() = default; // Create: every setting zero, false or empty

    qint16 PosicaoCaracterEstabilizacao() const { return FPosicaoCaracterEstabilizacao; }
    void setPosicaoCaracterEstabilizacao(qint16 v) { FPosicaoCaracterEstabilizacao = v; }
    const QString &CaracterPesoEstavel() const { return FCaracterPesoEstavel; }
    void setCaracterPesoEstavel(const QString &v) { FCaracterPesoEstavel = v; }
    qint16 PosicaoInicioPeso() const { return FPosicaoInicioPeso; }
    void setPosicaoInicioPeso(qint16 v) { FPosicaoInicioPeso = v; }
    qint16 TamanhoPeso() const { return FTamanhoPeso; }
    void setTamanhoPeso(qint16 v) { FTamanhoPeso = v; }
    qint16 CasasDecimaisPeso() const { return FCasasDecimaisPeso; }
    void setCasasDecimaisPeso(qint16 v) { FCasasDecimaisPeso = v; }
    qint16 UtilizaEstabilizacaoBalanca() const { return FUtilizaEstabilizacaoBalanca; }
    void setUtilizaEstabilizacaoBalanca(qint16 v) { FUtilizaEstabilizacaoBalanca = v; }
    qint16 QuantidadeVerificacoesPeso() const { return FQuantidadeVerificacoesPeso; }
    void setQuantidadeVerificacoesPeso(qint16 v) { FQuantidadeVerificacoesPeso = v; }
    bool UtilizaProtocoloPrt1() const { return FUtilizaProtocoloPrt1; }
    void setUtilizaProtocoloPrt1(bool v) { FUtilizaProtocoloPrt1 = v; }
    qint16 ProtocoloCapturaPeso() const { return FProtocoloCapturaPeso; }
    void setProtocoloCapturaPeso(qint16 v) { FProtocoloCapturaPeso = v; }
    int CaracterInicioString() const { return FCaracterInicioString; }
    void setCaracterInicioString(int v) { FCaracterInicioString = v; }
    const QDateTime &UltimaLeituraBalanca() const { return FUltimaLeituraBalanca; }
    void setUltimaLeituraBalanca(const QDateTime &v) { FUltimaLeituraBalanca = v; }
    qint16 TamanhoBuffer() const { return FTamanhoBuffer; }
    void setTamanhoBuffer(qint16 v) { FTamanhoBuffer = v; }
    qint16 FormaEnvioPeso() const { return FFormaEnvioPeso; }
    void setFormaEnvioPeso(qint16 v) { FFormaEnvioPeso = v; }
    qint16 PosicaoInicioIndicadorPesagem() const { return FPosicaoInicioIndicadorPesagem; }
    void setPosicaoInicioIndicadorPesagem(qint16 v) { FPosicaoInicioIndicadorPesagem = v; }
    qint16 TamanhoIndicadorPesagem() const { return FTamanhoIndicadorPesagem; }
    void setTamanhoIndicadorPesagem(qint16 v) { FTamanhoIndicadorPesagem = v; }
    bool StringProcessada() const { return FStringProcessada; }
    void setStringProcessada(bool v) { FStringProcessada = v; }

    // The current weight in kilograms, and exactly in grams.
    double Peso() const { return double(FPeso) / 1000.0; }
    qint64 PesoGramas() const { return FPeso; }
    bool PesoEstavel() const { return FPesoEstavel; }

    // Processes one frame (text, or bytes read as Latin-1). A frame is rejected when it is no
    // text or its weight field is no unsigned decimal of ASCII digits: StringProcessada false,
    // never stable, Peso left at the last readable weight, and the repetition count starts
    // again with the next readable frame.
    void processarString(const QVariant &quadro);
    // The frames before this one are not followed by the next (the scale fell silent): the
    // repetition method starts counting again.
    void forgetPreviousWeight();

private:
    QString caracterEstabilizacao(const QString &s) const;
    int divisorDecimais() const { return FCasasDecimaisPeso; } // as a power of ten
    // The weight field in grams; nothing when the field is rejected.
    std::optional<qint64> extrairPesoPosicaoFixa(const QString &s) const;

    qint16 FPosicaoCaracterEstabilizacao = 0;
    QString FCaracterPesoEstavel;
    qint16 FPosicaoInicioPeso = 0;
    qint16 FTamanhoPeso = 0;
    qint16 FCasasDecimaisPeso = 0;
    qint16 FUtilizaEstabilizacaoBalanca = 0;
    qint16 FQuantidadeVerificacoesPeso = 0;
    qint64 FPesoAnterior = 0;
    [[maybe_unused]] qint64 FPesoAnteriorChecagem = 0; // kept; no rule reads it
    qint64 FPeso = 0;
    bool FPesoEstavel = false;
    bool FStringProcessada = false;
    bool FPesoEstavelAnterior = false;
    bool FUtilizaProtocoloPrt1 = false;
    qint16 FProtocoloCapturaPeso = 0;
    QString FStringSerial;
    int FCaracterInicioString = 0;
    QDateTime FUltimaLeituraBalanca;
    qint16 FTamanhoBuffer = 0;
    qint16 FFormaEnvioPeso = 0;
    qint16 FPosicaoInicioIndicadorPesagem = 0;
    qint16 FTamanhoIndicadorPesagem = 0;
    bool m_previousAccepted = false; // FPesoAnterior came from the frame just before

public:
    int QuantidadeVezesPesoVerificado = 0;
    int QuantidadeChecagemPeso = 0;
    qint64 vSeqPesagemAnterior = 0;
};

// The station's scale settings put on its frame interpreter (fixed positions; the other
// properties keep their initial values).
void configurarBalanca(TBalanca &balanca, const TParametrizacaoPeriferico &p);

} // namespace devices
