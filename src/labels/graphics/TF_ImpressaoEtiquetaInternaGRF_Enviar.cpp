/*
 * Lets the operator pick among the files of the chosen packages and runs the upload, showing its
 * log. The screen has no data of its own: it works on the Q_GrfItem data set, grid model and
 * database of the packages form, which must therefore outlive it. btnConfirmarClick wires the memo
 * and message boxes into EnvioGrf and calls enviaArquivos, which runs to its end before returning.
 * enviaParaImpressora is the sending step and sorts a port that would not open from other
 * failures.
 */
#include "labels/graphics/TF_ImpressaoEtiquetaInternaGRF_Enviar.h"

#include "forms/MessageBoxes.h"
#include "labels/PortaImpressora.h"
#include "labels/PrinterPorts.h"
#include "labels/SaidaImpressora.h"
#include "labels/graphics/GraphicsGridModel.h"
#include "labels/graphics/GraphicsUpload.h"
#include "labels/graphics/TF_ImpressaoEtiquetaInternaGRF.h"
#include "shared/Guard.h"
#include "shared/SharedRoutines.h"

#include <QHeaderView>
#include <QPlainTextEdit>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace labels::graphics {

// The two kinds of failure are told apart by comparing the message with mensagemAbertura for the
// same port, so both sides must keep the identical wording. Other errors are rethrown as they
// came.
void enviaParaImpressora(const QString &porta, const QString &texto)
{
    try {
        enviarArquivoGrafico(porta, texto);
    } catch (const std::runtime_error &e) {
        // the routes name a port they could not open with the port-open message
        if (QString::fromUtf8(e.what()) == mensagemAbertura(printFileTarget(porta).port))
            throw PortaNaoAberta(e.what());
        throw;
    }
}

TF_ImpressaoEtiquetaInternaGRF_Enviar::TF_ImpressaoEtiquetaInternaGRF_Enviar(
    TF_ImpressaoEtiquetaInternaGRF &pacotes)
    : forms::TF_Single_Form5(&pacotes), m_pacotes(pacotes)
{
    setObjectName(QStringLiteral("F_ImpressaoEtiquetaInternaGRF_Enviar"));
    setWindowTitle(QStringLiteral("Selecionar Arquivos"));
    btnConfirmar = adicionaBotao(QStringLiteral("btnConfirmar"), QStringLiteral("&Enviar"),
                                 QStringLiteral("Envia .GRF para a Impressora"), B_Sair);

    auto *coluna = new QVBoxLayout(clientArea());
    DBGrid1 = new QTableView(clientArea());
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    // The model belongs to the packages form; the marks changed in this grid are those the upload
    // reads.
    DBGrid1->setModel(pacotes.DS_GrfItem);
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid1->verticalHeader()->hide();
    DBGrid1->horizontalHeader()->setStretchLastSection(true);
    coluna->addWidget(DBGrid1, 2);
    Memo1 = new QPlainTextEdit(clientArea());
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setReadOnly(true);
    coluna->addWidget(Memo1, 1);
    resize(640, 460);

    shared::connectGuarded(btnConfirmar, &QToolButton::clicked, this,
                           [this] { btnConfirmarClick(); });
}

void TF_ImpressaoEtiquetaInternaGRF_Enviar::btnConfirmarClick()
{
    db::DataSet &arquivos = m_pacotes.dados.Q_GrfItem;
    Memo1->clear();
    // The search stops at the first checked row; the upload itself skips the unchecked ones.
    bool algum = false;
    for (int r = 0; r < arquivos.rowCount() && !algum; ++r)
        algum = selecionado(arquivos, r);
    if (!algum) {
        forms::showWarning(this, QStringLiteral("É Necessário selecionar ao menos um arquivo!"));
        shared::Abort();
    }
    EnvioGrf envio;
    // The callbacks capture this and live only as long as the local envio, which is enough because
    // the upload is synchronous.
    envio.enviar = enviaParaImpressora;
    envio.portaInvalida = [this](const QString &mensagem) { forms::showError(this, mensagem); };
    envio.registra = [this](const QString &linha) {
        Memo1->appendPlainText(linha);
        Memo1->repaint(); // each file's line shows as it is sent, and no click gets in between
    };
    const int falhas =
        enviaArquivos(m_pacotes.database(), arquivos, sPorta, shared::ObtemNomeTerminal(), envio);
    // The upload wrote marks and statuses directly into the data set, so the model is reloaded
    // before the closing message appears.
    m_pacotes.DS_GrfItem->recarrega();
    // Failed files are still checked at this point, so pressing "&Enviar" again repeats just those
    // unless the operator changes the marks.
    if (falhas > 0)
        forms::showWarning(
            this, QStringLiteral(
                      "Procedimento de Envio concluído com falhas, verifique e tente novamente!"));
    else
        forms::showInformation(this, QStringLiteral("Procedimento de Envio concluído!"));
}

} // namespace labels::graphics
