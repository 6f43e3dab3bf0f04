#pragma once
// The second copy ("2ª VIA") of a box label that has not left the plant: shows the label's data
// and asks for the reason of the copy. OK only with a known reason; the caller then hands the
// label request, marked as a second copy with that reason, to the label thread.

#include "forms/TFilter5.h"

#include <QVariant>
#include <memory>

class QLabel;
class QLineEdit;
class QToolButton;

namespace db {
class Database;
class Query;
} // namespace db

namespace forms {
class TF_ImpressaoEtiquetasMensagem;
}

namespace labels {

class TF_Impressao2Via : public forms::TFilter5
{
    Q_OBJECT
public:
    // database: the connection of the look-ups (the module's database when none).
    explicit TF_Impressao2Via(QWidget *parent = nullptr, db::Database *database = nullptr);
    ~TF_Impressao2Via() override;

    QVariant idLoteEntrada; // the stock lot of the label, set before exec()

    QLineEdit *edtMotivo;   // the reason code
    QToolButton *btnMotivo; // the reason look-up (also F3 in edtMotivo)
    QLabel *txtMotivo;      // the reason's description
    std::unique_ptr<db::Query> Q_Etiqueta;
    forms::TF_ImpressaoEtiquetasMensagem *F_ImpressaoEtiquetasMensagem;

    // Opens the lot's label; an unknown, shipped or allocated lot shows its message and returns
    // Rejected without showing the dialog.
    int exec() override;

    void btnMotivoClick();
    // The reason check; false when the reason is unknown (the focus stays in edtMotivo).
    bool edtMotivoExit();
    void SpeedButton2Click() override;

protected:
    bool FormKeyPress(QWidget *alvo, QKeyEvent *tecla) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void mensagem(const QString &texto);
    db::Database &m_db;
    bool m_verificando = false;
};

} // namespace labels
