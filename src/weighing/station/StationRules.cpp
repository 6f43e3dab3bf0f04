/*
 * Turns the station's current state into decisions without touching a widget or the database. For
 * F1 the caller fills an F1Context, gets the next weighing state back and applies it to the screen
 * itself, including any warning. For the keyboard, a key with its modifiers becomes an action that
 * the caller then runs. Neither decision keeps memory between calls, so the caption and flags
 * passed in must be current.
 */
#include "weighing/station/StationRules.h"

#include <QCoreApplication>

namespace weighing::station {

// The caption constant is the lookup key in the window's translation context. State is read by
// comparing captions, so a comparison must use this translated form and not the constant.
QString legenda(const QString &legendaF1)
{
    return QCoreApplication::translate("weighing::TCF_PesagemDesossaDetalhe",
                                       legendaF1.toUtf8().constData());
}

QString msgOrdemNaoIniciada(qint64 idTabelaPcp)
{
    return QCoreApplication::translate("weighing::station::StationRules",
                                       "A Ordem de Produção %1 não foi iniciada pelo Controle de "
                                       "Produção! ")
        .arg(idTabelaPcp);
}

// The order of the tests is the rule: a disabled button, then the blocks on the order, then
// opening, then closing. With a scale mode and the open caption the first press gives Open; the
// next one, with the caption changed, gives Closed with the hook-rack box enabled.
F1Result acaoF1(const F1Context &c)
{
    F1Result r;
    // estado still holds its default Closed here, so the caller must test ignorada before using
    // it.
    if (!c.botaoHabilitado) {
        r.ignorada = true;
        return r;
    }
    // Manual entry skips both blocks. In the other modes they apply whichever caption F1 shows, so
    // pressing it to close can also end in Blocked.
    if (c.formaEntrada != Manual) {
        // Without production control the order's own SITUACAO decides. With it, that field is not
        // looked at here and the PCP table's situation decides below.
        if (c.utilizaControleProducao != 1 && c.situacaoOrdem == QLatin1String("A")) {
            r.estado = WeighingState::Blocked;
            r.aviso = kMsgLoteEncerrado;
            return r;
        }
        // An order without a PCP table (id 0) has no situation to check and passes.
        if (c.utilizaControleProducao == 1 && c.idTabelaPcp != 0 &&
            c.situacaoTabelaPcp != QLatin1String("Iniciada")) {
            r.estado = WeighingState::Blocked;
            r.aviso = msgOrdemNaoIniciada(c.idTabelaPcp);
            return r;
        }
    }
    const bool balanca = modoComBalanca(c.formaEntrada);
    // Opening leaves gancheiraHabilitada false. A mode without a scale never reaches Open and goes
    // on to the closing result, whatever the caption.
    if (c.legendaAbrir && balanca) {
        r.estado = WeighingState::Open;
        return r;
    }
    // Scale modes get the hook-rack fields back on closing; manual entry needs the employee's
    // permission as well.
    r.gancheiraHabilitada = balanca || (c.formaEntrada == Manual && c.permitePesagemManual);
    // A ticked manual-weighing box leads to ManualEntry from a scale mode too, once F1 is pressed
    // to close.
    r.estado = (c.formaEntrada == Manual || c.pesagemManualMarcada) ? WeighingState::ManualEntry
                                                                    : WeighingState::Closed;
    return r;
}

// Turns a key press into an action but does not check whether the matching button is enabled;
// KeyAction::None means the key has no station meaning.
KeyAction acaoDaTecla(int tecla, Qt::KeyboardModifiers modificadores, const QString &situacaoOrdem,
                      int formaEntrada)
{
    // Tested before the key itself, and in each entry mode, so a closed lot silences the whole
    // table, Alt+F12 included.
    if (situacaoOrdem == QLatin1String("A"))
        return KeyAction::None;
    // The keypad flag is dropped so that it cannot spoil the exact comparisons below.
    const Qt::KeyboardModifiers m = modificadores & ~Qt::KeypadModifier;
    const bool soCtrl = m == Qt::ControlModifier;
    const bool soAlt = m == Qt::AltModifier;
    switch (tecla) {
    case Qt::Key_F1:
        return KeyAction::OpenClose;
    case Qt::Key_F2:
        // Ctrl+F2 focuses the lot, while Ctrl+Shift+F2 is not exactly Ctrl and acts as plain F2.
        return soCtrl ? KeyAction::FocusLot : KeyAction::Product;
    case Qt::Key_F3:
        return soCtrl ? KeyAction::FocusProduct : KeyAction::Species;
    case Qt::Key_F4:
        return KeyAction::Grading;
    case Qt::Key_F5:
        return KeyAction::Confirm;
    case Qt::Key_F6:
        return KeyAction::Quality;
    case Qt::Key_F7:
        return KeyAction::Weight;
    case Qt::Key_F8:
        return KeyAction::HookRack;
    case Qt::Key_F9:
        return KeyAction::Tare;
    case Qt::Key_F10:
        return soAlt ? KeyAction::ReverseLabel : KeyAction::Last;
    case Qt::Key_F11:
        return KeyAction::Lot;
    case Qt::Key_F12:
        return soAlt ? KeyAction::Stop : KeyAction::ManualLabel;
    case Qt::Key_E:
        // Needs exactly Ctrl and Shift plus an entry mode with a reader; otherwise the E key does
        // nothing here.
        if (m == (Qt::ControlModifier | Qt::ShiftModifier) && modoComLeitor(formaEntrada))
            return KeyAction::TypedCode;
        return KeyAction::None;
    default:
        return KeyAction::None;
    }
}

} // namespace weighing::station
