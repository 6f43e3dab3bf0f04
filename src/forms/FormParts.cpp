/*
 * Supplies building blocks for the forms: buttons, menu items, a captioned panel, keyed
 * translations, the database lookup and the wait cursor. The pieces are independent of each other;
 * widgets and actions belong to the parent passed in.
 */
#include "forms/FormParts.h"

#include "db/DatabaseError.h"
#include "shared/DataModuleLibrary.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QPainter>

namespace forms {

QToolButton *criaBotaoRapido(QWidget *parent, const QString &nome, const QString &texto,
                             const QString &dica)
{
    auto *botao = new QToolButton(parent);
    botao->setObjectName(nome);
    botao->setText(texto);
    botao->setToolTip(dica);
    // A click leaves the focus in the field being edited, so it triggers no FieldExit handler
    // there.
    botao->setFocusPolicy(Qt::NoFocus);
    botao->setAutoRaise(true);
    botao->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    // A disabled button must look disabled: the fixed caption colour holds for enabled ones only.
    botao->setStyleSheet(QStringLiteral("QToolButton { color: navy; font-weight: bold; }"
                                        " QToolButton:disabled { color: #a0a0a0; }"));
    return botao;
}

QAction *criaItemMenu(QWidget *janela, QMenu *menu, const QString &nome, const QString &texto,
                      const QKeySequence &atalho)
{
    auto *item = new QAction(texto, janela);
    item->setObjectName(nome);
    // A text of just "-" makes a separator line.
    if (texto == QLatin1String("-"))
        item->setSeparator(true);
    if (!atalho.isEmpty()) {
        item->setShortcut(atalho);
        item->setShortcutContext(Qt::WindowShortcut);
        janela->addAction(item);
    }
    if (menu)
        menu->addAction(item);
    return item;
}

TPanel::TPanel(QWidget *parent) : QFrame(parent)
{
    setAutoFillBackground(true);
}

void TPanel::setCaption(const QString &caption)
{
    m_caption = caption;
    update();
}

void TPanel::setCaptionBottomMargin(int pixels)
{
    m_bottomMargin = pixels;
    update();
}

void TPanel::paintEvent(QPaintEvent *event)
{
    QFrame::paintEvent(event);
    if (m_caption.isEmpty())
        return;
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    // With no frame, a 200 by 100 panel and a bottom margin of 30 leave the caption 184 by 62,
    // starting at (8, 4).
    const QRect area = contentsRect().adjusted(8, 4, -8, -4 - m_bottomMargin);
    painter.drawText(area, Qt::AlignCenter | Qt::TextWordWrap, m_caption);
}

StringTable::StringTable(const char *context, QObject *parent) : QObject(parent), m_context(context)
{
}

void StringTable::add(const QString &key, const char *portuguese)
{
    // Only the pointer is stored, so the text must outlive the table, as a string literal does.
    m_sources.insert(key, portuguese);
}

QString StringTable::text(const QString &key) const
{
    // An unknown key yields a null pointer here and so an empty text. Translation happens at each
    // call, so a language change takes effect at once.
    const char *source = m_sources.value(key);
    return source ? QCoreApplication::translate(m_context, source) : QString();
}

db::Database &baseDeDados(db::Database *outra)
{
    if (outra)
        return *outra;
    if (!shared::DataModule_Library)
        throw db::ConnectionError(QStringLiteral("O módulo não está conectado ao banco de dados."));
    return shared::DataModule_Library->Database1;
}

CursorEspera::CursorEspera()
{
    // Qt stacks override cursors, so nested objects work as long as each one restores its own.
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

CursorEspera::~CursorEspera()
{
    QApplication::restoreOverrideCursor();
}

} // namespace forms
