// The station's weighing list, production totals, piece number, reset and order switch.
#include "weighing/station/TF_PesagemDesossaDetalhe.h"

#include "forms/TNumEdit.h"
#include "weighing/board/TF_PesagemDesossa.h"
#include "weighing/station/StationRules.h"
#include "weighing/station/StationScreenRules.h"
#include "weighing/station/StationStatements.h"
#include "weighing/stops/TF_ControleParadaProducao.h"

#include <QAbstractTableModel>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QToolButton>

namespace weighing {

using namespace station;

namespace {

// The weighing list's nine columns over Q_Principal.
class WeighingListModel : public QAbstractTableModel
{
public:
    // Holds a reference to the station's query, not a copy: the model shows whatever the query
    // holds, so the query must not be reopened behind its back.
    WeighingListModel(db::Query &q, QObject *parent) : QAbstractTableModel(parent), m_q(q) {}

    // Every reopening of the list must go through here, since the rows change under the attached
    // views. A reset makes them drop their old indexes and the current row.
    void reabre(const std::function<void()> &abre)
    {
        beginResetModel();
        try {
            abre();
        } catch (...) {
            // The reset has to be closed even when opening fails, or the views would stay in the
            // middle of it; the error then goes on to the caller.
            endResetModel();
            throw;
        }
        endResetModel();
    }

    int rowCount(const QModelIndex &parent = {}) const override
    {
        // A table has no child rows, hence 0 for a valid parent. A closed query shows as an empty
        // list.
        return parent.isValid() || !m_q.isOpen() ? 0 : m_q.rowCount();
    }
    int columnCount(const QModelIndex &parent = {}) const override
    {
        return parent.isValid() ? 0 : int(m_titulos.size());
    }
    QVariant data(const QModelIndex &index, int role) const override
    {
        // The row check keeps an index from before a shorter reload from reading past the end.
        if (role != Qt::DisplayRole || !index.isValid() || index.row() >= rowCount())
            return {};
        // Fields are found by name, and some names carry accents, so the literal is decoded as
        // UTF-8.
        const auto campo = [&](const char *nome) {
            return m_q.fieldAt(index.row(), m_q.fieldIndex(QString::fromUtf8(nome)));
        };
        // The case numbers must follow the order of m_titulos: column 3 has the title "Peso" and
        // shows the field "Peso", formatted from grams. The ninth column, number 8, falls to the
        // default.
        switch (index.column()) {
        case 0:
            return campo("DESCRICAO_PRODUTO").asString();
        case 1:
            return campo("Espécie").asString();
        case 2:
            return formataQuatroDigitos(campo("NUMERO").asFloat());
        case 3:
            return formataPesoGrade(campo("Peso").asGrams());
        case 4:
            return campo("Tipificação").asString();
        case 5:
            return campo("Qualidade").asString();
        case 6:
            return campo("NUMERO_LOTE").asString();
        case 7:
            return descricaoFormaEntrada(campo("FORMA_ENTRADA").asString());
        default:
            return campo("ETIQUETA_RASTREABILIDADE").asString();
        }
    }
    QVariant headerData(int section, Qt::Orientation o, int role) const override
    {
        if (o == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 &&
            section < m_titulos.size())
            return m_titulos[section];
        // Other roles, the vertical header and sections out of range get Qt's standard answer,
        // such as plain row numbers.
        return QAbstractTableModel::headerData(section, o, role);
    }
    bool setHeaderData(int section, Qt::Orientation o, const QVariant &value, int role) override
    {
        // Titles are written under EditRole although headerData returns them under DisplayRole; a
        // call with another role changes nothing and returns false.
        if (o != Qt::Horizontal || role != Qt::EditRole || section < 0 ||
            section >= m_titulos.size())
            return false;
        m_titulos[section] = value.toString();
        emit headerDataChanged(o, section, section);
        return true;
    }

private:
    db::Query &m_q;
    // The size of this list is the column count, so a title added here also needs its case in
    // data.
    QStringList m_titulos{
        QCoreApplication::translate("weighing::TF_PesagemDesossaDetalhe", "Produto"),
        QCoreApplication::translate("weighing::TF_PesagemDesossaDetalhe", "Espécie"),
        QCoreApplication::translate("weighing::TF_PesagemDesossaDetalhe", "Número"),
        QCoreApplication::translate("weighing::TF_PesagemDesossaDetalhe", "Peso"),
        QCoreApplication::translate("weighing::TF_PesagemDesossaDetalhe", "Tipificação"),
        QCoreApplication::translate("weighing::TF_PesagemDesossaDetalhe", "Qualidade"),
        QCoreApplication::translate("weighing::TF_PesagemDesossaDetalhe", "Lote"),
        QCoreApplication::translate("weighing::TF_PesagemDesossaDetalhe", "Entrada"),
        QCoreApplication::translate("weighing::TF_PesagemDesossaDetalhe",
                                    "Etiqueta Rastreabilidade")};
};

} // namespace

// The model class is private to this source, so the outside gets it as its base type.
// abrePrincipal casts it back without a check, so m_modeloPrincipal must be the object made here.
QAbstractTableModel *
TF_PesagemDesossaDetalhe::criaModeloPrincipal(TF_PesagemDesossaDetalhe *estacao)
{
    return new WeighingListModel(estacao->Q_Principal, estacao);
}

void TF_PesagemDesossaDetalhe::abrePrincipal()
{
    static_cast<WeighingListModel *>(m_modeloPrincipal)->reabre([this] {
        // The parameters are set inside the reset, together with the open that uses them.
        Q_Principal.setParam(QStringLiteral("ID_ORDEM_PRODUCAO"),
                             ordem("ID_ORDEM_PRODUCAO").asInteger());
        Q_Principal.setParam(QStringLiteral("ID_LOCAL_PRODUCAO"), qint64(m_board.LocalProducao));
        Q_Principal.open();
    });
    // The reset has cleared the current row, so the first one is chosen again.
    if (Q_Principal.rowCount() > 0)
        DBGrid1->setCurrentIndex(m_modeloPrincipal->index(0, 0));
    // Set directly, because an empty list has no new current row to report to the handler in liga.
    SpeedButton11->setEnabled(Q_Principal.rowCount() > 0);
}

// Refreshes totals, visibility, stop screen and list for the current order. Q_Total has to be open
// before mostraTotais and totaisVisiveis, which both read its row.
void TF_PesagemDesossaDetalhe::AtualizaGrids()
{
    bool numero = false;
    const qint64 digitado = Edit3->text().trimmed().toLongLong(&numero);
    const qint64 produtoOrdem = ordem("CODIGO_PRODUTO").asInteger();
    Q_Total.setParam(QStringLiteral("ID_TABELA_PCP"), ordem("ID_TABELA_PCP").asInteger());
    // A typed numeric code gets its own totals: "123" asks for product 123, while an empty or
    // non-numeric field falls back to the order's product.
    Q_Total.setParam(QStringLiteral("CODIGO_PRODUTO"), numero ? digitado : produtoOrdem);
    Q_Total.setParam(QStringLiteral("CODIGO_PRODUTO_PRINCIPAL"), produtoOrdem);
    Q_Total.setParam(QStringLiteral("TIPO_LINHA"), ordem("ORIGEM").asString());
    Q_Total.setParam(QStringLiteral("DATA_PRODUCAO"), m_board.dataDesossa());
    Q_Total.open();
    mostraTotais();
    m_board.F_ControleParadaProducao->setIdTabelaPCP(ordem("ID_TABELA_PCP").asFloat());
    totaisVisiveis();
    abrePrincipal();
    txtOrdemProducao->setText(ordem("ID_TABELA_PCP").asString());
}

void TF_PesagemDesossaDetalhe::mostraTotais()
{
    const auto preenche = [this](const TotalPanel &p, const QString &sufixo) {
        // The row carries each figure three times, told apart by suffix: QTDE_REGISTRADA with
        // "_OP" reads QTDE_REGISTRADA_OP for the order panel.
        const auto campo = [&](const QString &nome) { return Q_Total.field(nome + sufixo); };
        p.qtdeRegistrada->setText(
            formataQuatroDigitos(campo(QStringLiteral("QTDE_REGISTRADA")).asFloat()));
        // Weights with their three decimals, as everywhere on the station.
        p.pesoRegistrado->setText(
            formataPesoGrade(campo(QStringLiteral("PESO_REGISTRADO")).asGrams()));
        p.qtdeRestante->setText(
            formataQuatroDigitos(campo(QStringLiteral("QTDE_RESTANTE")).asFloat()));
        p.pesoRestante->setText(formataPesoGrade(campo(QStringLiteral("PESO_RESTANTE")).asGrams()));
        const QString unidade = campo(QStringLiteral("UNIDADE_REGISTRADA")).asString();
        p.unidadeRegistrada->setText(unidade);
        p.unidadeRestante->setText(unidade);
    };
    // Without a row the panels keep the texts they had.
    if (Q_Total.eof())
        return;
    preenche(totalOP, QStringLiteral("_OP"));
    preenche(totalProduto, QStringLiteral("_PRODUTO"));
    preenche(totalDia, QStringLiteral("_DIA"));
}

void TF_PesagemDesossaDetalhe::totaisVisiveis()
{
    const TotalsVisibility v = visibilidadeTotais(ordem("ORIGEM").asString());
    totalOP.painel->setVisible(v.op);
    totalDia.painel->setVisible(v.dia);
    // Just the quantities and their units are switched; the product's weights stay visible in
    // every case.
    for (QLabel *l : {totalProduto.qtdeRegistrada, totalProduto.unidadeRegistrada,
                      totalProduto.qtdeRestante, totalProduto.unidadeRestante})
        l->setVisible(v.quantidadesProduto);
    // The product's own unit is used if the rule asks for it and a row is there; otherwise the
    // caption is "KG".
    const QString unidade =
        v.unidadeDoProduto && Q_Total.isOpen() && !Q_Total.eof()
            ? Q_Total.field(QStringLiteral("UNIDADE_REGISTRADA_PRODUTO")).asString()
            : QCoreApplication::translate("weighing::TCF_PesagemDesossaDetalhe", "KG");
    totalProduto.kgRegistrado->setText(unidade);
    totalProduto.kgRestante->setText(unidade);
}

// Updates the state alone; the caller writes the number to Edit1 where it has to show at once.
void TF_PesagemDesossaDetalhe::AtualizaNumeroCarcaca()
{
    estado.numero_carcaca = numeroCarcaca(m_db, ordem("ID_ORDEM_PRODUCAO").asInteger());
}

// The reset after a weighing or a rejected read.
void TF_PesagemDesossaDetalhe::LimpaDados()
{
    // Just the list is read again here; the totals are left to limpaEAtualiza.
    limpaCampos();
    abrePrincipal();
}

void TF_PesagemDesossaDetalhe::limpaEAtualiza()
{
    limpaCampos();
    AtualizaGrids(); // reads the list itself
}

void TF_PesagemDesossaDetalhe::limpaCampos()
{
    Label8->setText(textoPeso(0));
    Label22->setText(textoPeso(0));
    // The weighing flags fall just in a reader mode, and not when the operation is "R" or the
    // movement "S"; in those cases a weighing under way survives the reset.
    if (modoComLeitor(estado.formaEntrada) && ordem("OPERACAO").asString() != u"R" &&
        estado.vFormaMovimentacao != u"S")
        estado.Nova_Pesagem = estado.PermiteGravar = estado.Pesando = false;
    Edit1->setText(QString::number(estado.numero_carcaca));
    // With stock control version 1 the typed weight and quantity are kept for the next piece.
    if (estado.versaoControleEstoque != 1) {
        Edit2->setText(QStringLiteral("0"));
        nEdtQtdManual->setValue(1);
    }
    // Each combo returns to its query's current row, which the handlers in liga moved to the
    // operator's last choice, so the choice outlives the reset.
    for (auto [combo, lista] : {std::pair{DBLookupComboBox1, &Q_Especie},
                                std::pair{DBLookupComboBox2, &Q_SiglaTipificacao},
                                std::pair{DBLookupComboBox3, &Q_QualidadeCarcaca}})
        if (lista->isOpen() && !lista->eof())
            combo->setCurrentIndex(lista->row());
}

// Another order picked: the board follows, then the totals, the list and the piece number.
void TF_PesagemDesossaDetalhe::cmbOrdemProducaoClick()
{
    const int indice = cmbOrdemProducao->currentIndex();
    // Covers a combo with no selection (-1) and an index beyond the orders now loaded.
    if (indice < 0 || indice >= Q_OrdemProducao.rowCount())
        return;
    Q_OrdemProducao.setRow(indice);
    const qint64 id = Q_OrdemProducao.field(QStringLiteral("ID_ORDEM_PRODUCAO")).asInteger();
    db::Query &lista = m_board.Q_PesagemDesossa;
    // A closed board list gives -1, which skips the search and leaves moveu false.
    const int coluna = lista.isOpen() ? lista.fieldIndex(QStringLiteral("ID_ORDEM_PRODUCAO")) : -1;
    bool moveu = false;
    for (int r = 0; coluna >= 0 && r < lista.rowCount() && !moveu; ++r)
        if (lista.fieldAt(r, coluna).asInteger() == id) {
            lista.setRow(r);
            moveu = true;
        }
    // If the board does not have the order, totals and list stay as they are; the piece number is
    // still read again.
    if (moveu)
        AtualizaGrids();
    AtualizaNumeroCarcaca();
    Edit1->setText(QString::number(estado.numero_carcaca));
    const bool reclassifica = parametroBoard("RECLAS_PRODUTOS_ENTR_DESOSSA") == 1;
    if (estado.versaoControleEstoque == 2) {
        // The product code is locked when the operation is not "R", the movement is not "S" and
        // the reclassification parameter is not 1; one of these is enough to leave it open for
        // typing.
        if (ordem("OPERACAO").asString() != u"R" &&
            ordem("FORMA_MOVIMENTACAO").asString() != u"S" && !reclassifica) {
            Edit3->clear();
            Edit3->setReadOnly(true);
            Edit3->setBackgroundRole(QPalette::Button);
            SpeedButton1->setEnabled(false);
            Panel_Etiqueta->show();
        } else {
            Edit3->setReadOnly(false);
            Edit3->setBackgroundRole(QPalette::Base);
            if (CheckBox1->isVisibleTo(this))
                CheckBox1->setChecked(false);
        }
    } else {
        Edit3->clear();
    }
    // An order without a movement form leaves the previous value in place, which limpaCampos goes
    // on using.
    if (!ordem("FORMA_MOVIMENTACAO").asString().isEmpty())
        estado.vFormaMovimentacao = ordem("FORMA_MOVIMENTACAO").asString();
}

} // namespace weighing
