#pragma once
// What every base form of the module shares: the white tool strip at the top (Panel_ToolBar
// with Panel_TopToolBar, ToolBar1 and Bevel_Panel), the client area below it, and key preview.

#include <QDialog>

class QFrame;
class QHBoxLayout;
class QKeyEvent;
class QToolButton;

namespace forms {

class ToolStripForm : public QDialog
{
    Q_OBJECT
public:
    explicit ToolStripForm(QWidget *parent = nullptr);

    QFrame *Panel_ToolBar;
    QWidget *Panel_TopToolBar;
    QWidget *ToolBar1;
    QFrame *Bevel_Panel;

    // Where a descendant puts its own controls (give it a layout).
    QWidget *clientArea() const { return m_client; }

    // A speed button on the tool strip, before `antes` when given, else at the end.
    QToolButton *adicionaBotao(const QString &nome, const QString &texto, const QString &dica,
                               QWidget *antes = nullptr);
    // A divider (or separator) on the tool strip.
    QWidget *adicionaDivisor(const QString &nome, QWidget *antes = nullptr);
    // Size of the tool strip's buttons and the strip's height follows it.
    void setTamanhoBotoes(int largura, int altura);
    // Lays the strip's buttons (or panels holding one) out in rows, one list a row in order, for
    // a strip whose captions do not fit in one row. Each button is `altura` high and at least as
    // wide as its whole caption; the buttons of a row share its width up to `larguraMaxima`
    // each. A null entry leaves a gap that pushes what follows to the row's right end. The
    // strip grows to hold the rows.
    void arrumaEmLinhas(const QList<QList<QWidget *>> &linhas, int altura, int larguraMaxima);

    // With key preview the form sees each key of its window before the focused control.
    bool keyPreview() const { return m_keyPreview; }
    void setKeyPreview(bool on);

protected:
    // A key pressed in this window, before its control; true swallows it.
    virtual bool FormKeyPress(QWidget *alvo, QKeyEvent *tecla);
    // The Enter rule of the single-screen and detail forms: Enter moves to the next control,
    // except in a grid (which moves to its next column, wrapping to the first, and keeps the
    // key) and in a memo (which takes it as a line break). With `comoFiltro` (TFilter5) a memo
    // moves on too, nothing happens without a focused control, and a failure is ignored.
    bool enterPassaAdiante(QWidget *alvo, QKeyEvent *tecla, bool comoFiltro);
    // The control that has the focus in this window, or none.
    QWidget *controleAtivo() const;

    bool eventFilter(QObject *watched, QEvent *event) override;
    // Esc closes nothing by itself: only a menu item bound to it does.
    void keyPressEvent(QKeyEvent *event) override;

private:
    QHBoxLayout *m_toolLayout;
    QWidget *m_client;
    bool m_keyPreview = false;
    QSize m_buttonSize{70, 26};
};

} // namespace forms
