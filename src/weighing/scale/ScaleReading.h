#pragma once
// The station's scale reading: each frame becomes the gross, net and colour shown, and a
// stable reading that is a new weighing becomes the weight offered for confirmation. The
// screen hands over what it shows (tares, check boxes, the weighing list's row) and applies
// what comes back; the flags the confirmation also uses live in StationState. Grams only.

#include "devices/LeituraFixa.h"
#include "devices/TBalanca.h"
#include "weighing/scale/ScaleStateText.h"
#include "weighing/state/StationState.h"

#include <QString>
#include <optional>

namespace db {
class Query;
}

namespace weighing::station {

// What the reading needs of the screen when a frame arrives.
struct ReadingInput
{
    qint64 taraTotal = 0;   // carriage + hook + container + beam tares
    qint64 taraExibida = 0; // the tare display (Label19) as a positive weight
    bool pnlMensagemVisivel = false;
    bool pesagemManual = false;           // ChkPesagemManual ticked
    bool pesagemAutomatica = false;       // CheckBox1 ticked
    bool etiquetaManual = false;          // CheckBox2 ticked
    std::optional<qint64> pesoLinhaAtual; // "Peso" of the weighing list's current row
    QString tipoLeitor;                   // reader 1: "S" serial, "L" keyboard
    bool sobDemanda = false;              // the scale answers a read command (protocoloBalancaPrix)
};

enum class WeightColour { Red, Green, Yellow };

// What the screen shows and does; an absent value leaves its widget as it is.
struct ReadingOutput
{
    std::optional<QString> bruto;           // Label8
    std::optional<QString> liquido;         // Label22
    std::optional<WeightColour> corLiquido; // Label22's colour
    std::optional<QString> pesoOferecido;   // Edit2
    std::optional<bool> confirmaHabilitado; // B_Confirma
    bool clicarConfirma = false;            // the automatic weighing confirms now
    std::optional<bool> etiquetaManual;     // CheckBox2 becomes this and its click runs
    bool focarPeso = false;                 // Edit2 takes the focus
    // The frame was accepted and gave a weight (a rejected frame gives none, and nothing is
    // offered from it).
    bool weightRead = false;
    std::optional<ScaleState> estadoBalanca; // what the scale is doing, beside the digits
};

// Without a new stable weight, F5 stays available only for manual weighing and for a scale
// that is asked for each weight.
inline bool confirmaSemPesoNovo(const ReadingInput &e)
{
    return e.pesagemManual || e.sobDemanda;
}

// Weights as the displays show them ("###0.000").
QString textoPeso(qint64 gramas);

class ScaleReading
{
public:
    explicit ScaleReading(StationState &estado) : m_estado(estado) {}

    devices::TBalanca &objBalanca() { return m_balanca; }
    // The generic routine's positions and stability method (configurarBalanca).
    void configurar(const devices::TParametrizacaoPeriferico &p);
    // The fixed routine's frame format, from the station's parameter row on the board.
    void setParametrosFixa(const devices::ParametrosLeituraFixa &p) { m_fixa = p; }
    const devices::ParametrosLeituraFixa &parametrosFixa() const { return m_fixa; }

    // One frame through the generic routine (TBalanca) or the fixed routine (LeituraFixa).
    ReadingOutput leituraGenerica(const QString &quadro, const ReadingInput &e);
    ReadingOutput leituraFixa(const QString &quadro, const ReadingInput &e);
    ReadingOutput leitura(const QString &quadro, const ReadingInput &e, bool generica)
    {
        return generica ? leituraGenerica(quadro, e) : leituraFixa(quadro, e);
    }
    // An on-demand scale's answer, about to be confirmed: the routine runs as for any frame,
    // and then the answer's own net weight becomes Peso_Gravar and the weight offered, even
    // though asking for it closed the reading (Pesando false). An answer that cannot be read
    // (weightRead false) leaves Peso_Gravar at 0 and offers nothing: never the weight of an
    // earlier answer.
    ReadingOutput respostaSobDemanda(const QString &quadro, const ReadingInput &e, bool generica);
    // The scale stopped sending (its link dropped, or it fell silent): the displays and the
    // offer are cleared, the next stable weight is no new weighing until the scale is emptied,
    // and the frames that come back are counted afresh.
    ReadingOutput readingsStopped(const ReadingInput &e);
    // A confirmation of the weight on the scale was refused or failed: that weight is not
    // offered again; the offer comes back when the weight changes or moves.
    void disarmUntilTheWeightChanges();

    // The weight switch (b_Liga) on and off.
    ReadingOutput ligar(const ReadingInput &e);
    ReadingOutput desligar(const ReadingInput &e);

    // The fixed routine's comparison of two stable readings: contador counts readings 1 and 2
    // into nPeso1 and nPeso2. The reset values are no weight a scale sends, so only two real
    // equal readings match.
    void reiniciarComparacao();
    int contador = 0;
    qint64 nPeso1 = -1;
    qint64 nPeso2 = -2;
    qint64 nPeso3 = -3;

private:
    // A stable new weight offered: Edit2, B_Confirma, then automatic weighing or the manual
    // label box of a keyboard reader.
    void oferecer(ReadingOutput &s, const ReadingInput &e);

    StationState &m_estado;
    devices::TBalanca m_balanca;
    devices::ParametrosLeituraFixa m_fixa;
    std::optional<qint64> m_brutoDoQuadro; // gross weight of the frame being read, if any
    std::optional<qint64> m_refusedGross;  // gross weight whose confirmation was refused
    // The state beside the digits for a moving weight, and for a stable one (offered or not).
    ScaleState estadoEmMovimento(qint64 bruto) const;
    ScaleState estadoEstavel(qint64 bruto, qint64 liquido, bool oferecido) const;
    // Re-arms the offer once the refused weight has changed or moved.
    void rearmAfterRefusal(std::optional<qint64> stableGross);
};

// The fixed routine's format from the board's station parameter row (Q_Parametro_Balanca,
// standing on its row; at its end: no row, two decimals).
devices::ParametrosLeituraFixa parametrosLeituraFixa(db::Query &parametroBalanca);

// The scale and reader checks of an entry-mode change: the error to show (the change stops),
// or an empty text.
QString recusaFormaEntrada(int forma, const devices::TParametrizacaoPeriferico &p,
                           const QString &nomeEstacao);

} // namespace weighing::station
