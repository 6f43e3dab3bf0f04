/*
 * Builds a dialog with a tool strip above a client area and offers its descendants a first look at
 * the keys typed in it. Buttons and dividers go into one horizontal layout whose last item is a
 * stretch, and each insertion relies on that stretch staying last. Changing the button size or
 * laying the buttons out in rows recomputes the heights of the strip and its panel together. With
 * key preview on, an application-wide filter passes each key press of this window once to
 * FormKeyPress, where a descendant may call enterPassaAdiante to turn Enter into a move to the
 * next control.
 */
#include "forms/ToolStripForm.h"

#include "forms/FormParts.h"
#include "shared/Guard.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QTableView>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace forms {

ToolStripForm::ToolStripForm(QWidget *parent) : QDialog(parent)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    Panel_ToolBar = new QFrame(this);
    Panel_ToolBar->setObjectName(QStringLiteral("Panel_ToolBar"));
    // Without this the panel would not paint the white set in its palette below.
    Panel_ToolBar->setAutoFillBackground(true);
    QPalette branco = Panel_ToolBar->palette();
    branco.setColor(QPalette::Window, Qt::white);
    Panel_ToolBar->setPalette(branco);
    Panel_ToolBar->setFixedHeight(37);
    auto *strip = new QVBoxLayout(Panel_ToolBar);
    strip->setContentsMargins(0, 0, 0, 0);
    strip->setSpacing(0);

    Panel_TopToolBar = new QWidget(Panel_ToolBar);
    Panel_TopToolBar->setObjectName(QStringLiteral("Panel_TopToolBar"));
    Panel_TopToolBar->setFixedHeight(5);
    ToolBar1 = new QWidget(Panel_ToolBar);
    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    ToolBar1->setFixedHeight(30);
    m_toolLayout = new QHBoxLayout(ToolBar1);
    m_toolLayout->setContentsMargins(2, 0, 2, 0);
    m_toolLayout->setSpacing(0);
    m_toolLayout->addStretch(1);
    Bevel_Panel = new QFrame(Panel_ToolBar);
    Bevel_Panel->setObjectName(QStringLiteral("Bevel_Panel"));
    Bevel_Panel->setFrameShape(QFrame::HLine);
    Bevel_Panel->setFrameShadow(QFrame::Sunken);
    Bevel_Panel->setFixedHeight(3);
    strip->addWidget(Panel_TopToolBar);
    strip->addWidget(ToolBar1);
    strip->addWidget(Bevel_Panel);

    m_client = new QWidget(this);
    m_client->setObjectName(QStringLiteral("clientArea"));
    layout->addWidget(Panel_ToolBar);
    layout->addWidget(m_client, 1);
}

QToolButton *ToolStripForm::adicionaBotao(const QString &nome, const QString &texto,
                                          const QString &dica, QWidget *antes)
{
    QToolButton *botao = criaBotaoRapido(ToolBar1, nome, texto, dica);
    botao->setFixedSize(m_buttonSize);
    const int pos = antes ? m_toolLayout->indexOf(antes) : -1;
    // the trailing stretch stays last
    m_toolLayout->insertWidget(pos >= 0 ? pos : m_toolLayout->count() - 1, botao);
    return botao;
}

QWidget *ToolStripForm::adicionaDivisor(const QString &nome, QWidget *antes)
{
    auto *divisor = new QFrame(ToolBar1);
    divisor->setObjectName(nome);
    divisor->setFrameShape(QFrame::VLine);
    divisor->setFrameShadow(QFrame::Sunken);
    divisor->setFixedWidth(8);
    const int pos = antes ? m_toolLayout->indexOf(antes) : -1;
    m_toolLayout->insertWidget(pos >= 0 ? pos : m_toolLayout->count() - 1, divisor);
    return divisor;
}

void ToolStripForm::setTamanhoBotoes(int largura, int altura)
{
    m_buttonSize = QSize(largura, altura);
    // Only direct children of ToolBar1 are resized, not a button inside a panel; buttons added
    // later take m_buttonSize in adicionaBotao.
    for (QToolButton *botao : ToolBar1->findChildren<QToolButton *>(Qt::FindDirectChildrenOnly))
        botao->setFixedSize(m_buttonSize);
    ToolBar1->setFixedHeight(std::max(30, altura + 4));
    // The 8 added is the 5 of the top band plus the 3 of the bevel: a button height of 40 gives a
    // ToolBar1 of 44 and a panel of 52.
    Panel_ToolBar->setFixedHeight(ToolBar1->height() + 7 + 1);
}

namespace {

// A button as wide as its caption needs (the style's size hint) or wider, never narrower.
void teclaFlexivel(QWidget *w, int altura, int larguraMaxima)
{
    // This policy makes the size hint the least width, but a nonzero minimum set on the widget
    // would override the hint, so the width left by setFixedSize is cleared to 0.
    w->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
    w->setMinimumSize(0, altura); // no fixed width: the caption decides
    w->setMaximumSize(larguraMaxima, altura);
}

} // namespace

void ToolStripForm::arrumaEmLinhas(const QList<QList<QWidget *>> &linhas, int altura,
                                   int larguraMaxima)
{
    constexpr int espaco = 4;
    auto *coluna = new QVBoxLayout;
    coluna->setSpacing(espaco);
    for (const QList<QWidget *> &linha : linhas) {
        auto *fila = new QHBoxLayout;
        fila->setSpacing(espaco);
        for (QWidget *w : linha) {
            if (!w) {
                fila->addStretch(1);
                continue;
            }
            // The widget leaves the single row but keeps its parent. Widgets not named in `linhas`
            // stay in the strip, to the right of the rows.
            m_toolLayout->removeWidget(w);
            teclaFlexivel(w, altura, larguraMaxima);
            // A panel's own button fills it.
            for (QToolButton *b : w->findChildren<QToolButton *>(Qt::FindDirectChildrenOnly))
                teclaFlexivel(b, altura, larguraMaxima);
            fila->addWidget(w, 1);
        }
        coluna->addLayout(fila);
    }
    // The rows take the strip's width; the trailing stretch only what the rows leave.
    m_toolLayout->insertLayout(0, coluna, 1);
    m_toolLayout->setStretch(m_toolLayout->count() - 1, 0);
    const auto n = static_cast<int>(linhas.size());
    // Two rows of 26 take 2 * 26 + 4 between them + 4 of margin = 60, and the panel 68.
    ToolBar1->setFixedHeight(n * altura + (n - 1) * espaco + 4);
    Panel_ToolBar->setFixedHeight(ToolBar1->height() + 7 + 1);
}

void ToolStripForm::setKeyPreview(bool on)
{
    if (on == m_keyPreview)
        return;
    m_keyPreview = on;
    // Keys are delivered to the focused control, not to the form, so the filter has to sit on the
    // application to see them first.
    if (on)
        qApp->installEventFilter(this);
    else
        qApp->removeEventFilter(this);
}

QWidget *ToolStripForm::controleAtivo() const
{
    QWidget *foco = focusWidget();
    return foco && foco != this ? foco : nullptr;
}

bool ToolStripForm::FormKeyPress(QWidget *, QKeyEvent *)
{
    return false;
}

// Returns true when Enter was used to move on, which is what FormKeyPress must return to swallow
// it. The grid test comes before the parent walk, and both before the memo test, because a cell
// editor may itself be a text edit.
bool ToolStripForm::enterPassaAdiante(QWidget *alvo, QKeyEvent *tecla, bool comoFiltro)
{
    if (tecla->key() != Qt::Key_Return && tecla->key() != Qt::Key_Enter)
        return false;
    if (tecla->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    QWidget *foco = controleAtivo();
    if (!foco)
        foco = alvo != this ? alvo : nullptr;
    if (!foco && comoFiltro)
        return false;

    if (auto *grade = qobject_cast<QAbstractItemView *>(foco)) {
        QAbstractItemModel *modelo = grade->model();
        const QModelIndex atual = grade->currentIndex();
        if (modelo && atual.isValid()) {
            auto *tabela = qobject_cast<QTableView *>(grade);
            const int colunas = modelo->columnCount(atual.parent());
            // Only a QTableView is asked about hidden columns; in other views each column counts
            // as visible.
            auto visivel = [&](int c) { return !tabela || !tabela->isColumnHidden(c); };
            int proxima = atual.column() + 1;
            while (proxima < colunas && !visivel(proxima))
                ++proxima;
            // With four columns and column 1 hidden, Enter goes from 0 to 2, and from 3 back to 0.
            // If all are hidden, the second search also ends at `colunas` and the current cell
            // stays.
            if (proxima >= colunas) {
                proxima = 0;
                while (proxima < colunas && !visivel(proxima))
                    ++proxima;
            }
            if (proxima < colunas)
                grade->setCurrentIndex(atual.siblingAtColumn(proxima));
        }
        return false; // the grid gets the key too
    }
    for (QWidget *w = foco ? foco->parentWidget() : nullptr; w && w != this; w = w->parentWidget())
        if (qobject_cast<QAbstractItemView *>(w))
            return false; // a grid's cell editor commits on Enter itself
    if (!comoFiltro && (qobject_cast<QPlainTextEdit *>(foco) || qobject_cast<QTextEdit *>(foco)))
        return false; // a new line
    // After a caught exception the code still reaches `return true`, so the control does not get
    // the Enter either.
    if (comoFiltro) {
        try {
            focusNextChild();
        } catch (...) {
        }
    } else {
        focusNextChild();
    }
    return true;
}

void ToolStripForm::keyPressEvent(QKeyEvent *event)
{
    // QDialog would answer this key by calling reject(), so it must not reach the base class.
    if (event->matches(QKeySequence::Cancel)) {
        event->ignore();
        return;
    }
    QDialog::keyPressEvent(event);
}

bool ToolStripForm::eventFilter(QObject *watched, QEvent *event)
{
    // The filter sees the events of each object in the application, other windows included, so
    // type and window are checked before the key counts as this form's.
    if (m_keyPreview && event->type() == QEvent::KeyPress && watched->isWidgetType()) {
        auto *alvo = static_cast<QWidget *>(watched);
        // Only the first delivery: a key that a control ignores travels on to its parents.
        QWidget *foco = alvo->window()->focusWidget();
        // When a line edit ignores a key, Qt offers it to the parent next; that parent is not the
        // focus widget, so FormKeyPress does not run twice. With no focus widget, the form itself
        // is the first receiver.
        if (alvo->window() == this && (alvo == foco || (!foco && alvo == this))) {
            // Starting from false means that a FormKeyPress that does not finish leaves the key to
            // its control.
            bool engolida = false;
            shared::guarded(
                [&] { engolida = FormKeyPress(alvo, static_cast<QKeyEvent *>(event)); });
            return engolida;
        }
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace forms
