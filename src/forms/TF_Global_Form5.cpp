/*
 * Builds two form bases: one with only a name and a placeholder title, and one that adds a leave
 * button, a context menu whose item has the Escape key, and key handling. Both the button and the
 * menu item end in close(). FormShow runs when the program itself shows the form.
 */
#include "forms/TF_Global_Form5.h"

#include "forms/FormParts.h"
#include "shared/Guard.h"

#include <QAction>
#include <QMenu>
#include <QShowEvent>
#include <QToolButton>

namespace forms {

TF_Global_Form5::TF_Global_Form5(QWidget *parent) : ToolStripForm(parent)
{
    setObjectName(QStringLiteral("F_Global_Form5"));
    setWindowTitle(tr("<Inserir um Título>"));
}

TF_Single_Form5::TF_Single_Form5(QWidget *parent) : TF_Global_Form5(parent)
{
    setObjectName(QStringLiteral("F_Single_Form5"));
    setWindowFlag(Qt::WindowMinimizeButtonHint);
    setSizeGripEnabled(true);
    setKeyPreview(true);

    B_Sair = adicionaBotao(QStringLiteral("B_Sair"), tr("&Sair"), tr("Fechar a tela"));
    PopupMenu3 = new QMenu(this);
    PopupMenu3->setObjectName(QStringLiteral("PopupMenu3"));
    Sair1 = criaItemMenu(this, PopupMenu3, QStringLiteral("Sair1"), tr("&Sair"),
                         QKeySequence(Qt::Key_Escape));
    setContextMenuPolicy(Qt::CustomContextMenu);
    // The signal gives a position relative to the form, while popup() wants screen coordinates.
    connect(this, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &pos) { PopupMenu3->popup(mapToGlobal(pos)); });

    shared::connectGuarded(B_Sair, &QToolButton::clicked, this,
                           [this](auto &&...) { B_SairClick(); });
    shared::connectGuarded(Sair1, &QAction::triggered, this, [this](auto &&...) { Sair1Click(); });
}

void TF_Single_Form5::B_SairClick()
{
    close();
}

void TF_Single_Form5::Sair1Click()
{
    // Goes through the button, so a disabled B_Sair also stops the menu item.
    B_Sair->click();
}

bool TF_Single_Form5::FormKeyPress(QWidget *alvo, QKeyEvent *tecla)
{
    return enterPassaAdiante(alvo, tecla, false);
}

void TF_Single_Form5::showEvent(QShowEvent *event)
{
    TF_Global_Form5::showEvent(event);
    // Spontaneous show events come from the window system, for example on restoring a minimized
    // window, and must not run FormShow again.
    if (!event->spontaneous())
        shared::guarded([this] { FormShow(); });
}

} // namespace forms
