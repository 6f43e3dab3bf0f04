#pragma once
// The module's error window: every exception that escapes a handler ends in Translate, which
// shows the database's readable text and keeps the raw one for "Copiar informações técnicas".
// Errors of the online accounting check ("CTB_ONLINE") list their inconsistencies instead.

#include <QDialog>
#include <exception>
#include <functional>

class QAction;
class QLabel;
class QMenu;
class QPlainTextEdit;
class QToolButton;

namespace db {
class Database;
}

namespace entry {

class TF_Erro : public QDialog
{
    Q_OBJECT
public:
    // `baseDeDados` gives the module's database at the time of each error (none before DBSync).
    explicit TF_Erro(std::function<db::Database *()> baseDeDados, QWidget *parent = nullptr);

    QLabel *Image1;
    QLabel *Image2;
    QPlainTextEdit *Memo1;
    QToolButton *SpeedButton1;
    QMenu *PopupMenu1;
    QAction *Copiarinformaestcnicas1;
    QAction *Fechar1;
    // The raw text of the last error shown.
    QString sMensagemTecnica;

    // The module's exception handler.
    void Translate(const std::exception &erro);
    void SpeedButton1Click();
    void Copiarinformaestcnicas1Click();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void mostra(db::Database *db, const std::exception &erro);
    void inconsistenciasContabeis(db::Database &db);

    std::function<db::Database *()> m_baseDeDados;
};

// The module-wide error form: created when the library is loaded, freed by LibExit.
extern TF_Erro *F_Erro;

} // namespace entry
