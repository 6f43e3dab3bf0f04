/*
 * Lays out the release login in a grid and leaves its behaviour to the class derived from it: no
 * signal is connected here. The widgets are children of the client area, so Qt deletes them with
 * it. `main` is held by reference, so the database must outlive the dialog.
 */
#include "weighing/release/TCF_Login.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>

namespace weighing {

TCF_Login::TCF_Login(db::Database &main, QWidget *parent) : forms::TFilter5(parent), m_main(main)
{
    setObjectName(QStringLiteral("CF_Login"));
    auto *grade = new QGridLayout(clientArea());
    grade->setContentsMargins(12, 12, 12, 12);
    Image1 = new QLabel(clientArea());
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxQuestion).pixmap(48, 48));
    Label1 = new QLabel(tr("Digite o nome e a Senha do Usuário"), clientArea());
    Label1->setObjectName(QStringLiteral("Label1"));
    Label2 = new QLabel(tr("Usuário"), clientArea());
    Label2->setObjectName(QStringLiteral("Label2"));
    Label3 = new QLabel(tr("Senha"), clientArea());
    Label3->setObjectName(QStringLiteral("Label3"));
    Edit1 = new QLineEdit(clientArea());
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit2 = new QLineEdit(clientArea());
    Edit2->setObjectName(QStringLiteral("Edit2"));
    Edit2->setEchoMode(QLineEdit::Password);
    // The picture covers the three rows of column 0; the prompt spans columns 1 and 2, above the
    // two label and box pairs.
    grade->addWidget(Image1, 0, 0, 3, 1, Qt::AlignTop);
    grade->addWidget(Label1, 0, 1, 1, 2);
    grade->addWidget(Label2, 1, 1);
    grade->addWidget(Edit1, 1, 2);
    grade->addWidget(Label3, 2, 1);
    grade->addWidget(Edit2, 2, 2);
    resize(360, 170);
}

} // namespace weighing
