/*
 * Builds and runs modal message boxes. The public functions choose icon, title and buttons, and
 * one helper shows the box and blocks until the user answers. Titles are translated by the
 * callers, message texts by the helper.
 */
#include "forms/MessageBoxes.h"

#include <QCoreApplication>

#include "shared/Translation.h"

#include <QMessageBox>

namespace forms {

namespace {

int mostra(QWidget *parent, QMessageBox::Icon icone, const QString &titulo, const QString &texto,
           QMessageBox::StandardButtons botoes)
{
    QMessageBox box(icone, titulo, shared::translatedMessage(texto), botoes, parent);
    // One name for every box, so code or a style sheet can find them by it.
    box.setObjectName(QStringLiteral("Mensagem"));
    return box.exec();
}

} // namespace

void showError(QWidget *parent, const QString &texto)
{
    mostra(parent, QMessageBox::Critical, QCoreApplication::translate("forms", "Erro"), texto,
           QMessageBox::Ok);
}

void showWarning(QWidget *parent, const QString &texto)
{
    mostra(parent, QMessageBox::Warning, QCoreApplication::translate("forms", "Aviso"), texto,
           QMessageBox::Ok);
}

void showInformation(QWidget *parent, const QString &texto)
{
    mostra(parent, QMessageBox::Information, QCoreApplication::translate("forms", "Informação"),
           texto, QMessageBox::Ok);
}

bool askYesNo(QWidget *parent, const QString &texto)
{
    // Any answer but Yes gives false, including Escape, which Qt maps to the No button.
    return mostra(parent, QMessageBox::Question,
                  QCoreApplication::translate("forms", "Confirmação"), texto,
                  QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

bool askYesNoWarning(QWidget *parent, const QString &texto)
{
    return mostra(parent, QMessageBox::Warning, QCoreApplication::translate("forms", "Aviso"),
                  texto, QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

} // namespace forms
