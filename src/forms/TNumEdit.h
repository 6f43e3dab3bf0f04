#pragma once
// TNumEdit: an edit box for a signed decimal number with a fixed number of decimal places.
// Unfocused it shows the number with thousands separators; while edited it shows it plain and
// keeps the decimal places fixed; it can refuse to let the focus go while out of its range.

#include "forms/NumEditRules.h"

#include <QLineEdit>

namespace forms {

class TNumEdit : public QLineEdit
{
    Q_OBJECT
    Q_PROPERTY(double Value READ Value WRITE setValue)
    Q_PROPERTY(int Decimals READ Decimals WRITE setDecimals)
    Q_PROPERTY(bool ShowSeparator READ ShowSeparator WRITE setShowSeparator)
    Q_PROPERTY(double MinValue READ MinValue WRITE setMinValue)
    Q_PROPERTY(double MaxValue READ MaxValue WRITE setMaxValue)
public:
    explicit TNumEdit(QWidget *parent = nullptr);

    // The number read from the text ("0" plus its digits and first decimal separator).
    double Value() const;
    // Writes the number in fixed notation with Decimals places; selects all when focused.
    void setValue(double value);
    // The number as exact decimal text with "." ("-1234.50"), for db::parseGrams.
    QString decimalText() const;

    int Decimals() const { return m_decimals; }
    void setDecimals(int decimals); // 0..255; rewrites the text
    // Alignment of the text, also while editing (right by default): QLineEdit::setAlignment.
    bool ShowSeparator() const { return m_showSeparator; }
    void setShowSeparator(bool on);
    // Both 0 means no range.
    double MinValue() const { return m_min; }
    void setMinValue(double v) { m_min = v; }
    double MaxValue() const { return m_max; }
    void setMaxValue(double v) { m_max = v; }
    bool inRange() const;

    // The separators of this box; by default the module's (numedit::separadores()).
    void setSeparadores(numedit::Separadores s);
    numedit::Separadores separadores() const;

    // What the box shows while it does not have the focus.
    QString formattedText() const;

signals:
    // The value was out of range when the focus tried to leave (instead of the beep).
    void OnOutOfRange();
    // The focus came in; the focus left with the value in range (the box's exit handler).
    void OnEnter();
    void OnExit();
    // A typed character or a leave was refused with the system beep.
    void beeped();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void bipe();
    QChar separadorDecimal() const { return separadores().decimal; }

    int m_decimals = 2;
    bool m_showSeparator = true;
    double m_min = 0;
    double m_max = 0;
    bool m_ownSeparators = false;
    numedit::Separadores m_separadores;
    bool m_selectOnRelease = false;
    bool m_entered = false;    // the focus came in and has not really left
    bool m_refocusing = false; // taking the focus back after a refused leave
};

} // namespace forms
