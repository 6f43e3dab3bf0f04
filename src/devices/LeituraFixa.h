#pragma once
// The fixed reading routine's frame formats: the models "TOLEDO", "LIDER" and "DIGITRON",
// with their positions and characters from the station's parameter row.

#include <QString>
#include <QtGlobal>

namespace devices {

struct ParametrosLeituraFixa
{
    QString balanca;       // model name
    int inicioString = 0;  // character code that starts a frame
    int fimString = 0;     // character code that ends a frame
    int posicoesEstab = 0; // DIGITRON: 1-based position of the stability character
    int posicoesPeso = 0;  // DIGITRON: 1-based position of the weight
    int tamanhoString = 0; // DIGITRON: length of the weight
    QString caracterEstab; // the character that means stable
    int numeroDecimais = 2;
};

// What one frame says.
struct QuadroFixo
{
    bool utilizavel = false; // start and end characters in place
    QString caracterEstab;   // the stability character read
    QString textoPeso;       // the trimmed weight text
    bool pesoValido = false; // the weight text is a number
    qint64 pesoGramas = 0;   // that number / 10^decimals, when valid
    bool estavel = false;    // the stability character is the parameter's
};

QuadroFixo interpretarQuadroFixo(const QString &linha, const ParametrosLeituraFixa &parametros);

// The content of the last complete start...end pair of the text (without the two
// characters); empty when there is none.
QString extrairUltimoQuadro(const QString &texto, QChar inicio, QChar fim);

// True when the text converts to a number ("." as the decimal separator).
bool TestaReal(const QString &texto);

} // namespace devices
