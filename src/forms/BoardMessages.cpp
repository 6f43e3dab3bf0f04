/*
 * Shows modal message boxes that differ only in icon, title and buttons. All go through one
 * helper, which blocks until the operator answers.
 */
#include "forms/BoardMessages.h"

#include <QMessageBox>

namespace weighing::board {

namespace {

int mostra(QWidget *parent, QMessageBox::Icon icone, const QString &titulo, const QString &texto,
           QMessageBox::StandardButtons botoes)
{
    QMessageBox box(icone, titulo, texto, botoes, parent);
    // The fixed object name lets a box be found from outside, whatever its title.
    box.setObjectName(QStringLiteral("Mensagem"));
    return box.exec();
}

} // namespace

void erro(QWidget *parent, const QString &texto)
{
    mostra(parent, QMessageBox::Critical, QStringLiteral("Erro"), texto, QMessageBox::Ok);
}

void aviso(QWidget *parent, const QString &texto)
{
    mostra(parent, QMessageBox::Warning, QStringLiteral("Aviso"), texto, QMessageBox::Ok);
}

void informacao(QWidget *parent, const QString &texto)
{
    mostra(parent, QMessageBox::Information, QStringLiteral("Informação"), texto, QMessageBox::Ok);
}

bool confirma(QWidget *parent, const QString &texto)
{
    // Escape counts as No, since that is the only refusing button.
    return mostra(parent, QMessageBox::Question, QStringLiteral("Confirmação"), texto,
                  QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

} // namespace weighing::board
