#pragma once
// "Etiquetas Lidas": the traceability labels of one hook, listed as the station reads them,
// with how many were read, how many pieces the hook holds and how many are missing. It stays on
// top without blocking the station, so the readers go on reading while it is shown; a label
// typed in it goes to the station's single entry for codes. Closed only by "&OK" (every piece
// read) or "&Cancela" (the hook's labels are dropped).

#include "forms/TFilter5.h"
#include "weighing/labelreading/LabelList.h"

#include <functional>

class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QTableView;

namespace weighing::labelreading {

class LabelListModel;

class TF_PesagemDesossaLeituraEtiqueta : public forms::TFilter5
{
    Q_OBJECT
public:
    explicit TF_PesagemDesossaLeituraEtiqueta(QWidget *parent = nullptr);
    ~TF_PesagemDesossaLeituraEtiqueta() override;

    // qEtq, with qtd_registros.
    LabelList qEtq;

    QFrame *Panel_Etiqueta;
    QLineEdit *edtCodBarManual;
    QCheckBox *cbCodBarManual; // "F12 - Manual "
    QTableView *grdEtq;
    QFrame *pnlResumo;
    QLabel *lblLidas;
    QLabel *lblGancheira;
    QLabel *lblRestantes;

    // The station: its single entry for a typed code, and whether a keyboard reader types in
    // manual mode (its box ticked, a reader mode, reader type "L").
    std::function<void(const QString &)> LerCodigoBarraAcumulado;
    std::function<bool()> leitorTecladoManual;

    void AtualizaResumoEtiquetas();
    void FormShow();
    void cbCodBarManualClick();
    void edtCodBarManualExit();
    void SpeedButton2Click() override;
    void SpeedButton1Click() override;

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool FormKeyPress(QWidget *alvo, QKeyEvent *tecla) override;

private:
    LabelListModel *m_modelo;
};

} // namespace weighing::labelreading
