/*
 * Sets up the board dialog's object name, title, maximise button and starting size; it adds no
 * child widgets.
 */
#include "weighing/TF_PesagemDesossa.h"

namespace weighing {

TF_PesagemDesossa::TF_PesagemDesossa(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("F_PesagemDesossa"));
    setWindowTitle(QStringLiteral("Entrada Produção"));
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    resize(1024, 700);
}

} // namespace weighing
