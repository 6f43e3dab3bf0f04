// The return screen: its controls, showing and closing with its own connections, keys, the
// reset after every reading, opening and closing the weighing, and the return list.
#include "weighing/returns/TF_PesagemDesossaRetorno.h"

#include "db/Value.h"
#include "devices/ClientSocket.h"
#include "devices/ComDataPacket.h"
#include "devices/ComPort.h"
#include "devices/Rotinas.h"
#include "forms/AlarmPlayer.h"
#include "forms/FieldExit.h"
#include "forms/TF_MensagemPadrao.h"
#include "labels/production/U_GeraEtiquetaProducao.h"
#include "labels/secondcopy/TF_Impressao2Via.h"
#include "shared/ErrorText.h"
#include "shared/Guard.h"
#include "weighing/release/TF_VerificaSenha.h"
#include "weighing/returns/ReturnRules.h"
#include "weighing/returns/TF_PesagemDesossaRetornoEstorno.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFile>
#include <QGridLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QTableView>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace weighing::returns {

using shared::connectGuarded;

namespace {

// The key's caption tells whether the weighing is open (compared in the active language).
const char *const kAbrir =
    QT_TRANSLATE_NOOP("weighing::returns::TF_PesagemDesossaRetorno", "F1-&Abrir Pesagem");
const char *const kEncerrar =
    QT_TRANSLATE_NOOP("weighing::returns::TF_PesagemDesossaRetorno", "F1-E&ncerrar Pesagem");
const QString kSomOk = QStringLiteral("c:\\work\\ok.wav");

QLabel *rotulo(QWidget *pai, const char *nome, const QString &texto)
{
    auto *l = new QLabel(texto, pai);
    l->setObjectName(QString::fromLatin1(nome));
    return l;
}

// Switches a line edit between typing and display. Program code can still set the text of a
// read-only field, which is how a closed weighing or a reader can go on filling it.
void somenteLeitura(QLineEdit *campo, bool somente)
{
    campo->setReadOnly(somente);
    // Read-only fields take the button face, editable ones the window colour.
    QPalette p = campo->palette();
    // The editable colour comes from the application palette, not from the field, because the
    // field's own Base may still hold the button face of an earlier read-only call.
    p.setColor(QPalette::Base, somente ? campo->palette().color(QPalette::Button)
                                       : QApplication::palette().color(QPalette::Base));
    campo->setPalette(p);
}

} // namespace

TF_PesagemDesossaRetorno::TF_PesagemDesossaRetorno(db::Database &db, const ReturnContext &contexto,
                                                   QWidget *parent)
    : forms::TF_Single_Form5(parent), m_db(db), m_contexto(contexto)
{
    setObjectName(QStringLiteral("TF_PesagemDesossaRetorno"));
    setWindowTitle(tr("Pesagem Retorno de Matéria-Prima"));
    setModal(true);
    // The controls must exist before liga() runs: it connects to their pointers, which have no
    // initial value until criaControles() assigns them.
    criaControles();
    liga();
}

TF_PesagemDesossaRetorno::~TF_PesagemDesossaRetorno() = default;

void TF_PesagemDesossaRetorno::criaControles()
{
    btnAbrirPesagem = adicionaBotao(QStringLiteral("btnAbrirPesagem"), tr(kAbrir),
                                    tr("Inicia Leitura de Pesos da Balança"), B_Sair);
    btnEstorno = adicionaBotao(QStringLiteral("btnEstorno"), tr("Ctrl+F2-&E&storno"),
                               tr("Estorna última Pesagem"), B_Sair);
    btnSegundaViaGarrao = adicionaBotao(QStringLiteral("btnSegundaViaGarrao"), tr("F10-2ª Via"),
                                        tr("Imprimir Segunda Via Etiqueta Garrão"), B_Sair);
    btnConfirma = adicionaBotao(QStringLiteral("btnConfirma"), tr("<F5> - &Confirma"),
                                tr("Confirma Pesagem"), B_Sair);
    setTamanhoBotoes(130, 30);

    QWidget *area = clientArea();
    auto *grade = new QGridLayout(area);
    LedConfirma = rotulo(area, "LedConfirma", QString());
    LedConfirma->setFixedSize(16, 16);
    grade->addWidget(LedConfirma, 0, 0);

    grade->addWidget(rotulo(area, "lblTaraCampo", tr("Tara <F8>:")), 0, 1);
    edtTara = new QLineEdit(area);
    edtTara->setObjectName(QStringLiteral("edtTara"));
    new forms::SelectOnEntry(edtTara);
    grade->addWidget(edtTara, 0, 2);
    chkPesagemAuto = new QCheckBox(tr("Pesagem Automática"), area);
    chkPesagemAuto->setObjectName(QStringLiteral("chkPesagemAuto"));
    grade->addWidget(chkPesagemAuto, 0, 3);

    // The weight panel: gross, tare and net, "Pesagem Desativada" across it while closed.
    auto *painel = new QWidget(area);
    painel->setObjectName(QStringLiteral("pnlPesos"));
    auto *pesos = new QGridLayout(painel);
    lblPesoBruto = rotulo(painel, "lblPesoBruto", tr("Peso Bruto"));
    lblTara = rotulo(painel, "lblTara", tr("Tara"));
    lblPesoLiquido = rotulo(painel, "lblPesoLiquido", tr("Líquido"));
    txtPesoBruto = rotulo(painel, "txtPesoBruto", QStringLiteral("0.000"));
    txtTara = rotulo(painel, "txtTara", QStringLiteral("0.000"));
    txtPesoLiquido = rotulo(painel, "txtPesoLiquido", QStringLiteral("0.000"));
    painel->setStyleSheet(QStringLiteral("background: black; color: lime;"));
    QFont grande = txtPesoLiquido->font();
    grande.setPointSize(28);
    grande.setBold(true);
    for (QLabel *v : {txtPesoBruto, txtTara, txtPesoLiquido})
        v->setFont(grande);
    pesos->addWidget(lblPesoBruto, 0, 0);
    pesos->addWidget(lblTara, 0, 1);
    pesos->addWidget(lblPesoLiquido, 0, 2);
    pesos->addWidget(txtPesoBruto, 1, 0);
    pesos->addWidget(txtTara, 1, 1);
    pesos->addWidget(txtPesoLiquido, 1, 2);
    // This label spans the same two rows and three columns as the six weight labels. They overlap,
    // so estadoFechado() empties the six texts when it shows the label, and opening the weighing
    // hides it before the figures come back.
    lblPesagemDesativada = rotulo(painel, "lblPesagemDesativada", QString());
    lblPesagemDesativada->setAlignment(Qt::AlignCenter);
    lblPesagemDesativada->setFont(grande);
    pesos->addWidget(lblPesagemDesativada, 0, 0, 2, 3);
    lblAguardandoPesagem = rotulo(painel, "lblAguardandoPesagem", tr("Aguardando Pesagem..."));
    lblAguardandoPesagem->hide();
    pesos->addWidget(lblAguardandoPesagem, 2, 0, 1, 3);
    grade->addWidget(painel, 1, 0, 1, 6);

    lblPecas = rotulo(area, "lblPecas", tr("Peças"));
    edtPecas = new QSpinBox(area);
    edtPecas->setObjectName(QStringLiteral("edtPecas"));
    // The range keeps the piece count between 1 and 9999, so zero, negative or empty counts can't
    // come out of this field.
    edtPecas->setRange(1, 9999);
    edtPecas->setValue(1);
    grade->addWidget(lblPecas, 2, 0);
    grade->addWidget(edtPecas, 2, 1);

    grade->addWidget(rotulo(area, "lblProduto", tr("Produto:")), 3, 0);
    edtProduto = new QLineEdit(area);
    edtProduto->setObjectName(QStringLiteral("edtProduto"));
    grade->addWidget(edtProduto, 3, 1);
    btnProduto = new QToolButton(area);
    btnProduto->setObjectName(QStringLiteral("btnProduto"));
    btnProduto->setText(QStringLiteral("..."));
    grade->addWidget(btnProduto, 3, 2);
    lblDescricaoProduto = rotulo(area, "lblDescricaoProduto", QString());
    grade->addWidget(lblDescricaoProduto, 3, 3, 1, 3);

    chkManual = new QCheckBox(tr("<F6>Etiqueta:"), area);
    chkManual->setObjectName(QStringLiteral("chkManual"));
    grade->addWidget(chkManual, 4, 0);
    edtManualID = new QLineEdit(area);
    edtManualID->setObjectName(QStringLiteral("edtManualID"));
    grade->addWidget(edtManualID, 4, 1);
    btnEtiqueta = new QToolButton(area);
    btnEtiqueta->setObjectName(QStringLiteral("btnEtiqueta"));
    btnEtiqueta->setText(QStringLiteral("..."));
    grade->addWidget(btnEtiqueta, 4, 2);

    grade->addWidget(rotulo(area, "lblDataProducao", tr("Data Produção:")), 5, 0);
    txtDataProducao = rotulo(area, "txtDataProducao", QString());
    grade->addWidget(txtDataProducao, 5, 1);
    grade->addWidget(rotulo(area, "lblDataValidade", tr("Data Validade:")), 5, 2);
    txtDataValidade = rotulo(area, "txtDataValidade", QString());
    grade->addWidget(txtDataValidade, 5, 3);
    grade->addWidget(rotulo(area, "lblPesoEtiqueta", tr("Peso Etiqueta:")), 5, 4);
    txtPesoEtiqueta = rotulo(area, "txtPesoEtiqueta", QString());
    grade->addWidget(txtPesoEtiqueta, 5, 5);

    lblMensagem = rotulo(area, "lblMensagem", QString());
    grade->addWidget(lblMensagem, 6, 0, 1, 6);

    grid = new QTableView(area);
    grid->setObjectName(QStringLiteral("grid"));
    // The column order is repeated in Atualiza_Grids(), which builds its rows in the same sequence
    // and right-aligns columns 4 and 5 by index. A column added or moved here has to be moved
    // there too.
    gridModel = new QStandardItemModel(0, 6, grid);
    gridModel->setHorizontalHeaderLabels({tr("Número Caixa"), tr("Produto"), tr("Produção"),
                                          tr("Validade"), tr("Peso Retornado"), tr("Peças")});
    grid->setModel(gridModel);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->horizontalHeader()->setStretchLastSection(true);
    grade->addWidget(rotulo(area, "bandPesagemRetorno", tr("Pesagem Retorno Produção")), 7, 0, 1,
                     6);
    grade->addWidget(grid, 8, 0, 1, 6);

    PlayerOK = new forms::AlarmPlayer(this);
    PlayerOK->setObjectName(QStringLiteral("PlayerOK"));

    // The objects for both kinds of scale, serial port and socket, are created whatever the
    // terminal uses. They stay closed until FormShow() picks one by balancaComunicacao.
    ComPortBalanca = new devices::ComPort(this);
    ComPortBalanca->setObjectName(QStringLiteral("ComPortBalanca"));
    ComDataPacketBalanca = new devices::ComDataPacket(this);
    ComDataPacketBalanca->setObjectName(QStringLiteral("ComDataPacketBalanca"));
    ssClientBalanca = new devices::ClientSocket(this);
    ssClientBalanca->setObjectName(QStringLiteral("ssClientBalanca"));
    ComPortLeitor = new devices::ComPort(this);
    ComPortLeitor->setObjectName(QStringLiteral("ComPortLeitor"));
    ComDataPacketLeitor = new devices::ComDataPacket(this);
    ComDataPacketLeitor->setObjectName(QStringLiteral("ComDataPacketLeitor"));
}

// Connects the controls and devices to their handlers. The function keys have no handlers of their
// own for the buttons: FormKeyDown() calls click(), so a key and a mouse click run the same code.
void TF_PesagemDesossaRetorno::liga()
{
    connectGuarded(btnAbrirPesagem, &QToolButton::clicked, this,
                   [this] { btnAbrirPesagemClick(); });
    connectGuarded(btnConfirma, &QToolButton::clicked, this,
                   [this] { btnConfirmaClick(btnConfirma); });
    connectGuarded(btnEstorno, &QToolButton::clicked, this, [this] { btnEstornoClick(); });
    connectGuarded(btnSegundaViaGarrao, &QToolButton::clicked, this,
                   [this] { btnSegundaViaGarraoClick(); });
    connectGuarded(btnProduto, &QToolButton::clicked, this, [this] { btnProdutoClick(); });
    connectGuarded(btnEtiqueta, &QToolButton::clicked, this, [this] { btnEtiquetaClick(); });
    connectGuarded(chkManual, &QCheckBox::clicked, this, [this] { chkManualClick(); });
    // These handlers run when the operator leaves a field. Setting a text from code does not leave
    // the field, so code that fills edtProduto must call edtProdutoExit() itself, as
    // btnAbrirPesagemClick() does.
    new forms::FieldExit(edtProduto, [this] { edtProdutoExit(); });
    new forms::FieldExit(edtManualID, [this] { edtManualIDExit(); });
    new forms::FieldExit(edtPecas, [this] { edtPecasExit(); });
    new forms::FieldExit(edtTara, [this] { edtTaraExit(); });
    connectGuarded(ComDataPacketLeitor, &devices::ComDataPacket::packet, this,
                   [this](const QString &p) { ComDataPacketLeitorPacket(p); });
    // A reader port that opens starts with empty buffers.
    connectGuarded(ComPortLeitor, &devices::ComPort::afterOpen, this,
                   [this] { ComPortLeitor->clearBuffer(true, true); });
    connectGuarded(ComDataPacketBalanca, &devices::ComDataPacket::packet, this,
                   [this](const QString &p) { ComDataPacketBalancaPacket(p); });
    connectGuarded(ssClientBalanca, &devices::ClientSocket::frameReceived, this,
                   [this](const QString &q) { ssClientBalancaRead(q); });
}

bool TF_PesagemDesossaRetorno::pesagemAberta() const
{
    // The button caption is the only record of the open state. Any text other than the translated
    // kAbrir counts as open, so the two captions must differ in each translation, and changing the
    // caption elsewhere would open or close the weighing.
    return btnAbrirPesagem->text() != tr(kAbrir);
}

qint64 TF_PesagemDesossaRetorno::taraGramas() const
{
    qint64 g = 0;
    // Text that can't be read as a weight, such as an empty field, counts as a tare of 0 grams
    // instead of raising an error.
    return db::parseGrams(edtTara->text().trimmed(), &g) ? g : 0;
}

// Prepares the screen each time it is shown: it copies the station's parameters, opens the scale
// and the reader that they name, and ends in the closed state, so the operator has to press F1
// before weighing.
void TF_PesagemDesossaRetorno::FormShow()
{
    forms::TF_Single_Form5::FormShow();
    m_fechada = false;
    edtTara->setText(db::formatGrams(m_contexto.taraCarretilha));
    Atualiza_Grids();
    // The parameters are copied before a port is opened or chkManualClick() is called, because
    // both depend on them. The scale reader and the packet rules are set from the same copy, so
    // that they agree on the frames of the scale.
    parametroPeriferico = m_contexto.parametroPeriferico;
    balanca.configurar(parametroPeriferico);
    devices::configurarPacoteBalanca(*ComDataPacketBalanca, parametroPeriferico);

    lblMensagem->clear();
    LedConfirma->setStyleSheet(QString());
    Estorno = false;
    balanca.PesoMinimoNovaPesagem = 0;
    btnConfirma->setEnabled(false);
    chkPesagemAuto->setEnabled(false);
    edtTara->setEnabled(false);
    balanca.Pesando = false;

    if (parametroPeriferico.TerminalSemPortaSerial == 0) {
        if (parametroPeriferico.balancaComunicacao == u"S") {
            // The packet object is tied to the port before the port opens, so that the first bytes
            // of the scale already pass through its rules.
            ComDataPacketBalanca->setComPort(ComPortBalanca);
            devices::abrirPortaBalanca(ComPortBalanca, parametroPeriferico);
        } else if (parametroPeriferico.balancaComunicacao == u"I") {
            devices::abrirPortaBalanca(ssClientBalanca, parametroPeriferico);
        }
    }
    // setChecked() does not emit clicked(), so the handler has to be called by hand to bring the
    // label field and the reader in line with the box.
    chkManual->setChecked(parametroPeriferico.TipoLeitor == u"L");
    chkManualClick();
    // chkManualClick() may have opened the reader already if the window was visible and the box
    // unticked, so the connection is tested before opening the port.
    if (parametroPeriferico.TipoLeitor == u"S" && !ComPortLeitor->connected())
        devices::abrirPortaLeitor(*ComPortLeitor, *ComDataPacketLeitor, parametroPeriferico);

    // The order matters. ReiniciarTela() hides the closed banner and writes 0.000 in the weights,
    // and estadoFechado() then empties them and shows the banner. The other way round, a closed
    // screen would look open.
    ReiniciarTela();
    estadoFechado();
    // A scale that is read on demand rules out automatic weighing, so the option is unticked and
    // disabled for it. For the other scales the operator may choose.
    const bool sobDemanda = balanca.sobDemanda();
    if (sobDemanda)
        chkPesagemAuto->setChecked(false);
    chkPesagemAuto->setEnabled(!sobDemanda);
}

void TF_PesagemDesossaRetorno::closeEvent(QCloseEvent *event)
{
    FormClose();
    forms::TF_Single_Form5::closeEvent(event);
}

void TF_PesagemDesossaRetorno::FormClose()
{
    // FormShow() clears m_fechada and the first close sets it, so the ports are closed once per
    // showing even if this is called again.
    if (m_fechada)
        return;
    m_fechada = true;
    balanca.Pesando = false;
    if (parametroPeriferico.TerminalSemPortaSerial == 0)
        devices::fecharPorta(ComPortBalanca);
    if (parametroPeriferico.balancaComunicacao == u"I")
        devices::fecharPorta(ssClientBalanca);
    if (parametroPeriferico.TipoLeitor == u"S")
        devices::fecharPorta(ComPortLeitor);
}

bool TF_PesagemDesossaRetorno::FormKeyPress(QWidget *alvo, QKeyEvent *tecla)
{
    // The screen's own keys come first. The base class sees only those that FormKeyDown() leaves
    // alone.
    if (FormKeyDown(tecla->key(), tecla->modifiers()))
        return true;
    return forms::TF_Single_Form5::FormKeyPress(alvo, tecla);
}

// Returns true for a key that belongs to the screen, even if its button is disabled at the moment.
// The key is then used up and does not reach the base class.
bool TF_PesagemDesossaRetorno::FormKeyDown(int tecla, Qt::KeyboardModifiers modificadores)
{
    const bool ctrl = modificadores & Qt::ControlModifier;
    switch (tecla) {
    case Qt::Key_F1:
        if (btnAbrirPesagem->isEnabled())
            btnAbrirPesagem->click();
        return true;
    case Qt::Key_F2:
        // F2 alone only moves the focus to the manual box. With Ctrl it also starts the reversal,
        // and by then a field that had the focus has been left.
        chkManual->setFocus(Qt::ShortcutFocusReason);
        if (ctrl && btnEstorno->isEnabled())
            btnEstorno->click();
        return true;
    case Qt::Key_F3:
        // F3 opens the look-up of the field that has the focus, product or label. With the focus
        // elsewhere it does nothing.
        if (edtProduto->hasFocus() && btnProduto->isEnabled())
            btnProduto->click();
        else if (edtManualID->hasFocus() && btnEtiqueta->isEnabled())
            btnEtiqueta->click();
        return true;
    case Qt::Key_F5:
        if (btnConfirma->isEnabled())
            btnConfirma->click();
        return true;
    case Qt::Key_F6:
        // click() toggles the box and emits clicked(), so chkManualClick() runs. setChecked()
        // would change the tick and leave the field and the reader as they were.
        chkManual->click();
        return true;
    case Qt::Key_F8:
        edtTara->setFocus(Qt::ShortcutFocusReason);
        return true;
    case Qt::Key_F10:
        if (btnSegundaViaGarrao->isVisible())
            btnSegundaViaGarrao->click();
        return true;
    default:
        return false;
    }
}

// Reloads the returns of the order and rebuilds the grid from them. Row n of the grid is entry n
// of retornos, and the second copy relies on this to find the lot of the selected row, so the grid
// must not be sorted or filtered on its own.
void TF_PesagemDesossaRetorno::Atualiza_Grids()
{
    retornos = listaDeRetornos(m_db, ordem());
    gridModel->setRowCount(0);
    for (const ReturnListRow &r : retornos) {
        QList<QStandardItem *> itens;
        for (const QString &t : {r.numeroCaixa, r.descricao, r.dataProducao, r.dataValidade,
                                 db::formatGrams(r.peso), QString::number(r.quantidade)})
            itens << new QStandardItem(t);
        itens[4]->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        itens[5]->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        gridModel->appendRow(itens);
    }
    if (!retornos.isEmpty())
        grid->selectRow(0);
}

void TF_PesagemDesossaRetorno::SomOK()
{
    if (QFile::exists(kSomOk))
        PlayerOK->play(kSomOk);
    else
        QApplication::beep();
}

// Sets the confirm key and its light for a screen that waits. With an on-demand scale the key is
// enabled and the light is green at once; with the others both are off.
void TF_PesagemDesossaRetorno::botaoOcioso()
{
    const bool sobDemanda = balanca.sobDemanda();
    btnConfirma->setEnabled(sobDemanda);
    LedConfirma->setStyleSheet(sobDemanda ? QStringLiteral("background: lime;") : QString());
}

// Returns the screen to its state before a reading: the accepted box is dropped, the weights go to
// 0.000 and the list is reloaded. It leaves the open or closed caption alone but hides the closed
// banner and sets Nova_Pesagem to false, so callers set the weighing state after it, not before.
void TF_PesagemDesossaRetorno::ReiniciarTela()
{
    Atualiza_Grids();
    edtProduto->setFocus(Qt::OtherFocusReason);
    // Without this the box of the previous return would still count as the accepted one for the
    // next weighing.
    caixa.reset();
    txtDataProducao->clear();
    txtDataValidade->clear();
    txtPesoEtiqueta->clear();

    erro = false;
    balanca.Pesando = false;
    balanca.Nova_Pesagem = false;
    lblPesagemDesativada->hide();
    lblPesoBruto->setText(tr("Peso Bruto"));
    lblTara->setText(tr("Tara"));
    lblPesoLiquido->setText(tr("Líquido"));
    for (QLabel *v : {txtPesoBruto, txtTara, txtPesoLiquido})
        v->setText(QStringLiteral("0.000"));
    txtPesoLiquido->setStyleSheet(QStringLiteral("color: lime;"));

    botaoOcioso();
    if (balanca.sobDemanda()) {
        // The on-demand scale is asked again after a pause; the screen stays responsive.
        lblAguardandoPesagem->hide();
        // The label is also the context object of the timer, so if the screen is destroyed within
        // the 3000 ms the lambda does not run on a dead pointer.
        QTimer::singleShot(3000, lblAguardandoPesagem, [l = lblAguardandoPesagem] { l->show(); });
    } else {
        lblAguardandoPesagem->hide();
    }
    lblMensagem->clear();
}

// Puts the screen into the closed state. The new caption is what makes pesagemAberta() answer
// false; the rest makes the controls and the scale flags agree with it.
void TF_PesagemDesossaRetorno::estadoFechado()
{
    btnAbrirPesagem->setText(tr(kAbrir));
    btnAbrirPesagem->setStyleSheet(QStringLiteral("color: green;"));
    balanca.Nova_Pesagem = false;
    balanca.Pesando = false;
    lblPecas->hide();
    edtPecas->hide();
    lblPesagemDesativada->setText(tr("Pesagem Desativada"));
    lblPesagemDesativada->show();
    for (QLabel *l : {lblPesoBruto, lblTara, lblPesoLiquido, txtPesoBruto, txtTara, txtPesoLiquido,
                      lblDescricaoProduto})
        l->clear();
    edtProduto->clear();
    somenteLeitura(edtProduto, true);
    btnProduto->setEnabled(false);
}

// Toggles the weighing, so the same click opens or closes it depending on the caption. Code that
// needs a given state must ask pesagemAberta() first, as emPausa() does.
void TF_PesagemDesossaRetorno::btnAbrirPesagemClick()
{
    if (!btnAbrirPesagem->isEnabled())
        return;
    chkPesagemAuto->setEnabled(!balanca.sobDemanda());
    edtTara->setEnabled(true);
    edtManualID->clear();
    edtProduto->clear();
    if (pesagemAberta()) {
        estadoFechado();
        btnEtiqueta->setEnabled(false);
    } else {
        btnAbrirPesagem->setText(tr(kEncerrar));
        btnAbrirPesagem->setStyleSheet(QStringLiteral("color: red;"));
        balanca.Nova_Pesagem = true;
        balanca.Pesando = false;
        lblPesagemDesativada->hide();
        lblPecas->show();
        edtPecas->show();
        lblPesoBruto->setText(tr("Peso Bruto"));
        lblTara->setText(tr("Tara"));
        lblPesoLiquido->setText(tr("Líquido"));
        for (QLabel *v : {txtPesoBruto, txtTara, txtPesoLiquido})
            v->setText(QStringLiteral("0.000"));
        // An opened weighing starts with the product of the order. The exit handler is called by
        // hand because filling the field from code does not trigger it, and the field becomes
        // editable only afterwards.
        edtProduto->setText(m_contexto.codigoProdutoOrdem);
        edtProdutoExit();
        somenteLeitura(edtProduto, false);
        btnProduto->setEnabled(true);
        btnEtiqueta->setEnabled(true);
    }
    // This comes last because it asks pesagemAberta(): the label field can be typed in only if the
    // box is ticked and the new state is open.
    chkManualClick();
}

// Chooses between typed and scanned labels. Ticked, the field takes typing while the weighing is
// open and a serial reader is closed; unticked, the field is read-only and the serial reader is
// opened again.
void TF_PesagemDesossaRetorno::chkManualClick()
{
    if (chkManual->isChecked()) {
        somenteLeitura(edtManualID, !pesagemAberta());
        edtManualID->clear();
        if (parametroPeriferico.TipoLeitor == u"S")
            devices::fecharPorta(ComPortLeitor);
    } else {
        somenteLeitura(edtManualID, true);
        // The visibility test keeps the reader closed while the window is not shown. When
        // FormShow() gets here before that, it opens the port itself in its next step.
        if (parametroPeriferico.TipoLeitor == u"S" && !ComPortLeitor->connected() && isVisible())
            devices::abrirPortaLeitor(*ComPortLeitor, *ComDataPacketLeitor, parametroPeriferico);
    }
    edtManualID->setFocus(Qt::OtherFocusReason);
    lblMensagem->clear();
}

void TF_PesagemDesossaRetorno::edtPecasExit()
{
    // After the piece count the operator goes straight to the label, unless that field is hidden
    // or disabled.
    if (edtManualID->isVisible() && edtManualID->isEnabled())
        edtManualID->setFocus(Qt::OtherFocusReason);
}

void TF_PesagemDesossaRetorno::edtTaraExit()
{
    // The tare is kept in grams and changes only when the field is left, not while it is being
    // typed.
    valor_tara = taraGramas();
}

LabelTarget TF_PesagemDesossaRetorno::destino() const
{
    return {m_contexto.nomeTerminal, m_contexto.portaImpressora, m_contexto.linha.codigoEmpresa};
}

// Runs a dialog with the weighing closed and restores the screen afterwards. It returns only when
// the dialog is done, so the function passed may capture the caller's locals by reference.
void TF_PesagemDesossaRetorno::emPausa(const std::function<void()> &dialogo, bool atualizaLista)
{
    const bool serial = parametroPeriferico.TipoLeitor == u"S";
    if (serial)
        devices::fecharPorta(ComPortLeitor);
    // The state is noted before the click, because the click changes the caption that
    // pesagemAberta() reads. Without the note the screen could not tell whether to open the
    // weighing again.
    const bool aberta = pesagemAberta();
    if (aberta)
        btnAbrirPesagem->click();
    // The screen is restored in a destructor so that it also happens if the dialog returns early
    // or throws. The work runs under shared::guarded because an exception leaving a destructor
    // would end the program.
    struct Retoma
    {
        TF_PesagemDesossaRetorno &t;
        bool serial, aberta, lista;
        ~Retoma()
        {
            shared::guarded([this] {
                if (serial && !t.ComPortLeitor->connected())
                    devices::abrirPortaLeitor(*t.ComPortLeitor, *t.ComDataPacketLeitor,
                                              t.parametroPeriferico);
                // The reset has to come before the weighing is opened again: it sets Nova_Pesagem
                // to false, and opening sets it to true. In the other order the weighing would
                // look open without waiting for a new weight.
                t.ReiniciarTela();
                if (lista)
                    t.Atualiza_Grids();
                if (aberta)
                    t.btnAbrirPesagem->click();
            });
        }
    } retoma{*this, serial, aberta, atualizaLista};
    dialogo();
}

void TF_PesagemDesossaRetorno::btnEstornoClick()
{
    if (!btnEstorno->isEnabled())
        return;
    if (retornos.isEmpty()) {
        forms::MostraMensagemPadrao(QString::fromUtf8(kMsgSemPesagens), 24, true);
        return;
    }
    // No extra reload is asked for here, since the dialog refreshes the list itself after a
    // reversal.
    emPausa(
        [this] {
            TF_PesagemDesossaRetornoEstorno dialogo(*this);
            dialogo.exec();
        },
        false);
}

void TF_PesagemDesossaRetorno::imprimeRetorno(const ReadBox &lida, const RecordedReturn &retorno)
{
    // Runs after the commit only: the label never names a lot that does not exist. The return
    // stays recorded whatever becomes of its label; the label thread reports its own failures.
    try {
        labels::CriarEtq(
            etiquetaDoRetorno(lida, retorno, imprimirEtiqueta(m_db, lida.codigoProduto), destino()),
            m_db);
    } catch (const std::exception &e) {
        forms::MostraMensagemPadrao(shared::mensagemLegivel(m_db, e), 12, true);
    }
}

void TF_PesagemDesossaRetorno::btnSegundaViaGarraoClick()
{
    if (retornos.isEmpty()) {
        forms::MostraMensagemPadrao(QString::fromUtf8(kMsgSemPesagens), 24, true);
        return;
    }
    const QModelIndex atual = grid->currentIndex();
    // The row is copied before the dialogs run, so the second copy is for the return chosen at the
    // click, whatever happens to the list or the selection meanwhile. Without a selection the
    // first row is taken, which exists because the empty list was handled above.
    const ReturnListRow linha = retornos.value(atual.isValid() ? atual.row() : 0);
    emPausa(
        [&] {
            // The login and the permission belong to the person who authorises the copy. Each
            // early return below only leaves this function, and emPausa() still restores the
            // screen.
            TF_VerificaSenha login(m_db, this);
            login.exec();
            if (!login.Conectou)
                return;
            if (!permiteSegundaVia(m_db, login.Usuario->text())) {
                forms::MostraMensagemPadrao(QString::fromUtf8(kMsgSemPermissaoSegundaVia), 27,
                                            true);
                return;
            }
            labels::TF_Impressao2Via segundaVia(this, &m_db);
            // The dialog is told the lot before it is shown, and its reason is read only after it
            // was accepted.
            segundaVia.idLoteEntrada = linha.idLoteEntrada;
            if (segundaVia.exec() != QDialog::Accepted)
                return;
            bool numero = false;
            const qint64 motivo = segundaVia.edtMotivo->text().trimmed().toLongLong(&numero);
            if (!numero)
                return; // the dialog accepts known reasons only
            labels::CriarEtq(etiquetaSegundaVia(linha, motivo,
                                                imprimirEtiqueta(m_db, linha.codigoProduto),
                                                destino()),
                             m_db);
        },
        true);
}

} // namespace weighing::returns
