#pragma once
// The weighing station's rules that need neither widgets nor the database: the F1 open/close
// state machine and the function-key table.

#include "weighing/state/StationEntryModes.h"

#include <QString>
#include <Qt>

namespace weighing::station {

enum class WeighingState { Closed, Open, ManualEntry, Blocked };

inline const QString kLegendaAbrir =
    QStringLiteral(QT_TRANSLATE_NOOP("weighing::TCF_PesagemDesossaDetalhe", "F1-&Abrir"));
inline const QString kLegendaEncerrar =
    QStringLiteral(QT_TRANSLATE_NOOP("weighing::TCF_PesagemDesossaDetalhe", "F1-E&ncerrar"));
// The F1 caption as the key shows it, in the active language (the key's state is read from it).
QString legenda(const QString &legendaF1);
inline const QString kMsgLoteEncerrado = QStringLiteral(QT_TRANSLATE_NOOP(
    "Messages", "Não é possível abrir Pesagem! Lote de Matéria-Prima já encerrado! "));
QString msgOrdemNaoIniciada(qint64 idTabelaPcp);

// What F1 sees of the station and the board's current order.
struct F1Context
{
    bool botaoHabilitado = false;
    int formaEntrada = Balanca;
    bool legendaAbrir = true; // the caption reads "F1-&Abrir"
    int utilizaControleProducao = 0;
    QString situacaoOrdem;             // order SITUACAO
    qint64 idTabelaPcp = 0;            // 0 when the order has no PCP table
    QString situacaoTabelaPcp;         // SITUACAO_TABELA_PCP
    bool pesagemManualMarcada = false; // ChkPesagemManual
    bool permitePesagemManual = false; // PERMITE_PESAGEM_DESOSSA_MANUAL = 1
};

struct F1Result
{
    WeighingState estado = WeighingState::Closed;
    bool ignorada = false;            // the button is disabled: nothing changes
    QString aviso;                    // warning shown before blocking
    bool gancheiraHabilitada = false; // hook-rack box and piece counter (on closing)
};

// F1 (SpeedButton10Click): block, open on the scale, close, or close into manual entry.
F1Result acaoF1(const F1Context &c);

enum class KeyAction {
    None,
    FocusLot,     // Ctrl+F2
    FocusProduct, // Ctrl+F3
    OpenClose,    // F1
    Product,      // F2
    Species,      // F3
    Grading,      // F4
    Confirm,      // F5
    Quality,      // F6
    Weight,       // F7
    HookRack,     // F8
    Tare,         // F9
    Last,         // F10
    ReverseLabel, // Alt+F10
    Lot,          // F11
    ManualLabel,  // F12
    Stop,         // Alt+F12
    TypedCode,    // Ctrl+Shift+E in modes 2 and 3
};

// The form's key table. Ctrl and Alt mean exactly that one modifier; a plain function key acts
// with any other combination. No key acts while the order's raw-material lot is closed ("A").
KeyAction acaoDaTecla(int tecla, Qt::KeyboardModifiers modificadores, const QString &situacaoOrdem,
                      int formaEntrada);

} // namespace weighing::station
