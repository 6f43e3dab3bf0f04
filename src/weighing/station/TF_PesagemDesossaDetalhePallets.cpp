// The station's side of pallets: the progress panel of a long pallet, and the weighing of a
// loaded hanging-rail pallet as a whole at the confirmation (every box checked again and within
// the product's limits, or nothing of the pallet recorded).
#include "weighing/station/TF_PesagemDesossaDetalhe.h"

#include "db/Value.h"
#include "forms/TNumEdit.h"
#include "shared/ErrorText.h"
#include "shared/Guard.h"
#include "shared/SharedRoutines.h"
#include "shared/Translation.h"
#include "weighing/confirmation/ConfirmationChecks.h"
#include "weighing/confirmation/ConfirmationOutcome.h"
#include "weighing/confirmation/ConfirmationValues.h"
#include "weighing/labelreading/LabelReader.h"
#include "weighing/labelreading/TF_PesagemDesossaLeituraEtiqueta.h"
#include "weighing/pallets/PalletWeighing.h"
#include "weighing/station/StationScreenRules.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressBar>
#include <QSpinBox>
#include <QTableView>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace weighing {

using namespace station;

// The panel is a direct child of the station and stands in no layout of it, so mostraProgresso()
// can place it freely over the weighing list. The bar lies in the panel's own layout and follows
// its size. The panel stays hidden until a long pallet is weighed.
void TF_PesagemDesossaDetalhe::criaProgresso()
{
    pnlProgresso = new QFrame(this);
    pnlProgresso->setObjectName(QStringLiteral("pnlProgresso"));
    pnlProgresso->setFrameShape(QFrame::Box);
    pnlProgresso->setAutoFillBackground(true);
    ProgressBarProgressoValidacao = new QProgressBar(pnlProgresso);
    ProgressBarProgressoValidacao->setObjectName(QStringLiteral("ProgressBarProgressoValidacao"));
    (new QVBoxLayout(pnlProgresso))->addWidget(ProgressBarProgressoValidacao);
    pnlProgresso->resize(400, 48);
    pnlProgresso->hide();
}

// 20 pixels below the top of the weighing list, centred on it.
void TF_PesagemDesossaDetalhe::mostraProgresso(int maximo)
{
    // std::max keeps the range valid for an empty pallet: 0 boxes give 1 to 1, 12 boxes give 1 to
    // 12.
    ProgressBarProgressoValidacao->setRange(1, std::max(1, maximo));
    ProgressBarProgressoValidacao->setValue(1);
    // The panel's coordinates are the station's, so the list's corner is mapped into them first.
    // With the list at x 20 and 1000 wide, the 400 wide panel goes to 20 + 600 / 2 = 320.
    const QPoint topo = DBGrid1->mapTo(this, QPoint(0, 0));
    pnlProgresso->move(topo.x() + (DBGrid1->width() - pnlProgresso->width()) / 2, topo.y() + 20);
    pnlProgresso->raise();
    pnlProgresso->show();
    // The weighing that follows runs on this same thread, so the panel is painted here or it might
    // not appear until the end. Other waiting events are delivered too.
    QCoreApplication::processEvents();
}

void TF_PesagemDesossaDetalhe::escondeProgresso()
{
    pnlProgresso->hide();
}

void TF_PesagemDesossaDetalhe::descarregaPallets()
{
    // Flags and lists go together, so that no flag announces a pallet whose boxes are gone.
    estado.vLendoPalletTendal = estado.vLendoPalletAgrupadoPorLote = false;
    cdsPalletTendal.clear();
    cdsPalletAgrupadoPorLote.clear();
}

void TF_PesagemDesossaDetalhe::zeraTarasDoGrupo()
{
    defineGramas(NumEdit1, 0);
    defineGramas(edtTaraGancheira, 0);
    // isVisibleTo() asks whether the field would show within the station, even while the station
    // itself is hidden. With neither tare field in use, the labels are left as they are.
    if (NumEdit1->isVisibleTo(this) || edtTaraGancheira->isVisibleTo(this)) {
        atualizaTara();
        Label22->setText(db::formatGrams(gramas(Label8->text()) - taraTotal()));
    }
}

// Weighs the boxes of a grouped-lot pallet as one weight. The screen's data serve as the model,
// PalletWeighing calls confere for the boxes, and the outcome decides what is shown and whether
// the group stays loaded.
void TF_PesagemDesossaDetalhe::PesarPalletAgrupadoPorLote(qint64 peso)
{
    const bool manual = ChkPesagemManual->isChecked();
    // Each box is put where a label just read would be, then goes through the same validation.
    // That validation answers through estado.v_erro, which is turned into an exception here to
    // leave PalletWeighing; its empty text tells the handler below to show nothing more.
    const pallets::BoxCheck confere = [this](const pallets::PalletRow &caixa, qint64) {
        estado.CodBarra = caixa.codbarEtiqueta;
        Edit6->setText(caixa.codbarEtiqueta);
        estado.id_lote_entrada = caixa.idEtiqueta;
        leitura->validarEtiqueta();
        if (estado.v_erro) // its message is already shown
            throw ConfirmationRefused(Refusal{});
    };
    m_pecas = 1;
    estado.Peso_Gravar = peso;
    try {
        const WeighingData modelo = dadosDaTela();
        // Must be read before the flag is cleared on the next line, or a weighing from the scale
        // would never be recorded. Once cleared, the same weighing cannot count twice: a further
        // call passes false unless the weighing is manual.
        const bool grava = estado.Nova_Pesagem || manual;
        estado.Nova_Pesagem = false;
        B_Confirma->setEnabled(false);
        const pallets::PalletWeighing::GroupOutcome saida =
            pallets::PalletWeighing(m_db).PesarPalletAgrupadoPorLote(cdsPalletAgrupadoPorLote,
                                                                     estado.vTipoEtqAgrupadaPorLote,
                                                                     peso, modelo, confere, grava);
        // The return in this branch skips the unloading at the end of the method.
        // estado.Nova_Pesagem is already false by now, so outside manual weighing the next attempt
        // needs it set again.
        if (saida.recusaAntes) {
            // Nothing was written: the group stays loaded for another weighing.
            TocarSom(1);
            mensagemGrande(saida.recusaAntes->texto, saida.recusaAntes->tamanhoFonte);
            estado.v_erro = true;
            estado.Pesando = false;
            Edit3->setFocus(Qt::OtherFocusReason);
            return;
        }
        if (saida.gravada) {
            AtualizaNumeroCarcaca();
            Label28->setText(kMsgPesoConfirmado);
            Label28->show();
            Timer1->start();
            pnlMensagem->hide();
        }
    } catch (const ConfirmationRefused &r) {
        TocarSom(1);
        marcaRecusa();
        estado.Pesando = false;
        if (!r.recusa().texto.isEmpty())
            mensagemGrande(r.recusa().texto, r.recusa().tamanhoFonte);
    } catch (const shared::SilentAbort &) {
        estado.v_erro = true;
    } catch (const std::exception &e) {
        estado.v_erro = true;
        QMessageBox caixa(QMessageBox::Critical, shared::translatedMessage(kTituloErro),
                          shared::mensagemLegivel(m_db, e) + u'\r' +
                              shared::translatedMessage(kMsgProcessoCancelado),
                          QMessageBox::Ok, this);
        caixa.exec();
    }
    // The end of every attempt that reached the database: the group is unloaded.
    estado.Nova_Pesagem = false;
    descarregaPallets();
    // Edit6Exit() disables the field when it takes a code. It is enabled before the focus is set,
    // because a disabled field cannot take it.
    if (manual && estado.leitor_usb) {
        Edit6->setEnabled(true);
        Edit6->setFocus(Qt::OtherFocusReason);
    }
    Edit6->clear();
    AtualizaGrids();
    LimpaDados();
}

// Weighs a hanging-rail pallet, checking label and weight limits box by box. Unlike the
// grouped-lot weighing it has no early return: success, refusal, error and a weight that does not
// count all reach the unloading at the end.
void TF_PesagemDesossaDetalhe::PesarPalletTendal(qint64 liquido)
{
    estado.Pesando = false;
    const bool manual = ChkPesagemManual->isChecked();
    // A weight that is no new weighing records nothing; the pallet is read again.
    if (!estado.v_erro && (estado.Nova_Pesagem || manual) && liquido > 0) {
        const QString produto = Edit3->text().trimmed();
        // Worked out once and used for every box. Without a parameter row both configured limits
        // are passed as 0.
        const WeightLimits limites = limitesPeso(
            pesoMedioProduto(m_db, produto),
            Q_Parametros.eof() ? 0
                               : Q_Parametros.field(QStringLiteral("LIMITE_PESO_MINIMO")).asGrams(),
            Q_Parametros.eof()
                ? 0
                : Q_Parametros.field(QStringLiteral("LIMITE_PESO_MAXIMO")).asGrams());
        // Holds the notice of a weight refusal until PalletWeighing has been left and the progress
        // panel hidden. It is declared outside the try so that the handler can reach it, and it
        // copies its values because those of the check are gone by then.
        std::function<void()> mostraRecusa;
        const pallets::BoxCheck confere = [&](const pallets::PalletRow &caixa, qint64 peso) {
            estado.CodBarra = caixa.codbarEtiqueta;
            Edit6->setText(caixa.codbarEtiqueta);
            estado.id_lote_entrada = caixa.idEtiqueta;
            leitura->validarEtiqueta();
            if (estado.v_erro) // its message is already shown
                throw ConfirmationRefused(Refusal{});
            // peso is the weight PalletWeighing passes for this box, not the pallet's total.
            // ProximoSequencial() is called again for each box whose label passed.
            const WeightCheck p =
                checarLimitesPeso(estado.formaEntrada, cbGancheira->isChecked(),
                                  SpinGancheira->value(), peso, limites,
                                  qint64(shared::ProximoSequencial(
                                      m_db, QStringLiteral("KOLVA_PEC.SQ_PESAGEM_DESOSSA"))),
                                  estado.numero_carcaca);
            if (!p.permiteGravar) {
                estado.Mensagem = p.mensagem;
                mostraRecusa = [this, p, peso, limites] {
                    SpeedButton10->click();
                    avisoPesagem(p.aviso, kFontePesoInvalido, peso, limites);
                };
                throw ConfirmationRefused(Refusal{p.aviso, kFontePesoInvalido});
            }
        };
        const pallets::BoxDone feita = [this](int feitas, int) {
            // The bar starts at 1, so feitas = 2 shows 3. QProgressBar ignores values above its
            // maximum: with 5 boxes, a 6 leaves it at 5.
            ProgressBarProgressoValidacao->setValue(feitas + 1);
            LiberarMemoria();
        };
        m_pecas = 1;
        estado.Peso_Gravar = liquido;
        mostraProgresso(int(cdsPalletTendal.size()));
        try {
            const WeighingData modelo = dadosDaTela();
            estado.Nova_Pesagem = false;
            B_Confirma->setEnabled(manual ||
                                   balanca->parametroPeriferico.protocoloBalancaPrix == 1);
            pallets::PalletWeighing(m_db).PesarPalletTendal(cdsPalletTendal, liquido, modelo,
                                                            confere, feita);
            escondeProgresso();
            AtualizaNumeroCarcaca();
            Label28->setText(kMsgPesoConfirmado);
            Label28->show();
            Timer1->start();
            pnlMensagem->hide();
        } catch (const ConfirmationRefused &r) {
            // Each handler hides the panel before it shows a message, so the panel does not stay
            // over the list while a dialog waits.
            escondeProgresso();
            TocarSom(1);
            marcaRecusa();
            // The deferred weight notice goes first, as the refusal carries the same text and
            // would show it twice. An empty text means the label validation has already spoken.
            if (mostraRecusa)
                mostraRecusa();
            else if (!r.recusa().texto.isEmpty())
                mensagemGrande(r.recusa().texto, r.recusa().tamanhoFonte);
        } catch (const shared::SilentAbort &) {
            escondeProgresso();
            estado.v_erro = true;
        } catch (const std::exception &e) {
            escondeProgresso();
            estado.v_erro = true;
            QMessageBox caixa(QMessageBox::Critical, shared::translatedMessage(kTituloErro),
                              shared::mensagemLegivel(m_db, e) + u'\r' +
                                  shared::translatedMessage(kMsgProcessoCancelado),
                              QMessageBox::Ok, this);
            caixa.exec();
        }
    }
    // The end, whatever became of the pallet: it is unloaded and must be read again.
    estado.Nova_Pesagem = false;
    // Also reached with estado.v_erro set on entry, when the whole weighing above was skipped.
    if (estado.v_erro) {
        AtualizaGrids();
        LimpaDados();
    }
    descarregaPallets();
    if (manual && estado.leitor_usb) {
        Edit6->setEnabled(true);
        Edit6->setFocus(Qt::OtherFocusReason);
    }
    // SpinGancheiraChange(), ContinuarAposLeitura() and pecasEtiquetadas() test this pointer, so
    // it must read as null once the dialog is gone.
    if (F_LeituraEtiqueta)
        delete F_LeituraEtiqueta.data();
    Edit6->clear();
    // The checks left the code of the last box examined here.
    estado.CodBarra.clear();
    LimpaDados();
    TestaNumeracaoPecas();
    // Switched off at the start of the method and restored on every path that ends here.
    estado.Pesando = true;
}

} // namespace weighing
