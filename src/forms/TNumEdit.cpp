/*
 * Edits a decimal number as plain fixed-place text and paints a grouped version of it whenever the
 * box lacks the focus. The text is the only store of the number: reading parses it, and writing
 * formats it again with the current places and decimal separator. Typed keys go through the rules
 * in numedit, which may refuse them, drop them or adjust the text first. Focus events mark when
 * the box is really entered and left, and a leave with the value out of range takes the focus back
 * instead of emitting OnExit.
 */
#include "forms/TNumEdit.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMetaMethod>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>

namespace forms {

TNumEdit::TNumEdit(QWidget *parent) : QLineEdit(parent)
{
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setText(numedit::textoFixo(0, m_decimals, separadorDecimal()));
}

double TNumEdit::Value() const
{
    return numedit::lerValor(text(), separadorDecimal());
}

QString TNumEdit::decimalText() const
{
    return numedit::decimalComPonto(text(), separadorDecimal());
}

void TNumEdit::setValue(double value)
{
    // No range check here: a value outside the limits is stored and shown, and is refused only
    // when the focus tries to leave.
    setText(numedit::textoFixo(value, m_decimals, separadorDecimal()));
    if (hasFocus())
        selectAll();
    update();
}

void TNumEdit::setDecimals(int decimals)
{
    const double valor = Value();
    m_decimals = std::clamp(decimals, 0, 255);
    setValue(valor);
}

void TNumEdit::setShowSeparator(bool on)
{
    m_showSeparator = on;
    update();
}

bool TNumEdit::inRange() const
{
    if (m_min == 0 && m_max == 0)
        return true;
    const double v = Value();
    return m_min <= v && v <= m_max;
}

void TNumEdit::setSeparadores(numedit::Separadores s)
{
    // The number must be read before the separators change. With "," as the old decimal, "1234,50"
    // is 1234.5; read with "." as the decimal it would become 123450.
    const double valor = Value();
    m_separadores = s;
    m_ownSeparators = true;
    setValue(valor);
}

numedit::Separadores TNumEdit::separadores() const
{
    return m_ownSeparators ? m_separadores : numedit::separadores();
}

QString TNumEdit::formattedText() const
{
    return numedit::textoExibicao(Value(), m_decimals, m_showSeparator, separadores());
}

void TNumEdit::bipe()
{
    QApplication::beep();
    emit beeped();
}

void TNumEdit::keyPressEvent(QKeyEvent *event)
{
    const bool comando =
        event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    QChar tecla;
    if (event->key() == Qt::Key_Backspace)
        tecla = numedit::kBackspace;
    else if (event->text().size() == 1 && event->text().front().isPrint())
        tecla = event->text().front();
    if (comando || tecla.isNull() || isReadOnly()) {
        QLineEdit::keyPressEvent(event); // navigation, clipboard, Delete, Enter...
        return;
    }

    // Without a selection the state is the cursor position with length 0, since selectionStart()
    // gives no usable position then.
    numedit::Estado estado{text(), hasSelectedText() ? int(selectionStart()) : cursorPosition(),
                           int(selectedText().size())};
    const numedit::Tecla r = numedit::teclaDigitada(estado, tecla, m_decimals, separadorDecimal());
    if (r.acao == numedit::Tecla::Recusar) {
        bipe();
        return;
    }
    // The rule's own change to the text comes before the key itself. setText leaves the cursor at
    // the end, so it is put back where the character is to go.
    if (r.alterou) {
        setText(r.estado.texto);
        setCursorPosition(r.estado.inicio);
    }
    if (r.acao == numedit::Tecla::Descartar)
        return;
    if (tecla == numedit::kBackspace)
        QLineEdit::keyPressEvent(event);
    else
        insert(QString(r.caractere));
}

void TNumEdit::focusInEvent(QFocusEvent *event)
{
    QLineEdit::focusInEvent(event);
    // Coming back to the window (after a message box) is not entering the box again.
    if (m_entered || event->reason() == Qt::PopupFocusReason)
        return;
    m_entered = true;
    setText(numedit::textoFixo(Value(), m_decimals, separadorDecimal()));
    selectAll();
    // On a mouse entry the click that follows places the cursor and undoes selectAll, so the
    // selection is made again on release.
    m_selectOnRelease = event->reason() == Qt::MouseFocusReason;
    if (!m_refocusing)
        emit OnEnter();
}

void TNumEdit::mouseReleaseEvent(QMouseEvent *event)
{
    QLineEdit::mouseReleaseEvent(event);
    if (m_selectOnRelease) {
        m_selectOnRelease = false;
        selectAll();
    }
}

void TNumEdit::focusOutEvent(QFocusEvent *event)
{
    QLineEdit::focusOutEvent(event);
    // Switching windows is not leaving the box.
    if (event->reason() == Qt::ActiveWindowFocusReason || event->reason() == Qt::PopupFocusReason) {
        update();
        return;
    }
    m_entered = false;
    if (!inRange()) {
        if (isSignalConnected(QMetaMethod::fromSignal(&TNumEdit::OnOutOfRange)))
            emit OnOutOfRange();
        else
            bipe();
        // m_entered is already false, so the returning focus runs the whole entry again; this flag
        // only keeps it from emitting OnEnter a second time.
        m_refocusing = true;
        setFocus(Qt::OtherFocusReason);
        m_refocusing = false;
        selectAll();
        return;
    }
    update();
    emit OnExit();
}

void TNumEdit::paintEvent(QPaintEvent *event)
{
    if (hasFocus()) {
        QLineEdit::paintEvent(event);
        return;
    }
    QPainter painter(this);
    QStyleOptionFrame opcao;
    initStyleOption(&opcao);
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &opcao, &painter, this);
    QRect area = style()->subElementRect(QStyle::SE_LineEditContents, &opcao, this);
    area = area.marginsRemoved(textMargins()).adjusted(2, 0, -2, 0);
    painter.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::Text));
    // The grouped text is only drawn, never stored, so Value() does not meet thousands separators
    // from here.
    painter.drawText(area, int(alignment()) | Qt::AlignVCenter, formattedText());
}

} // namespace forms
