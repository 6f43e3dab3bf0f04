#pragma once
// Rows of the ERP database that tests need, each in a line or two: a company with its
// parameters, a production line, plan tables and orders in a given situation, products, stock
// lots with their box labels, a station with its scale, slaughter records, weighings.
// Keys are drawn from per-fixture counters, so several rows of a kind never collide.

#include "db/Database.h"

#include <QDate>
#include <QString>
#include <ostream>

// Readable QString values in test failure messages.
inline void PrintTo(const QString &text, std::ostream *out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace erp {

// A company with its production, livestock and sales parameters, label numbering, a production
// warehouse (with one storage address) and a stock warehouse. The current role may see it.
struct Company
{
    qint64 codigo = 0;
    qint64 productionWarehouse = 0;
    qint64 stockWarehouse = 0;
    qint64 address = 0;
};

struct ProductSpec
{
    qint64 code = 0;              // 0: the next free code
    QString description;          // empty: "Produto <code>"
    QString averageKg = "20.000"; // PESO_BRUTO, the average gross weight
    int shelfDays = 30;
    QString unit = "KG";
    QString movementForm = "C"; // FORMA_MOVIMENTACAO
};

struct Product
{
    qint64 sequencial = 0;
    qint64 code = 0;
    qint64 material = 0;
};

// Situation of a plan table as the board shows it.
enum class PlanSituation { Programada, Iniciada, Concluida };

struct OrderSpec
{
    QString unit = "UN"; // CODIGO_UNIDADE_MEDIDA
    QString quantity = "10";
    QString situacao = "P"; // "A" closes the order's raw-material lot
    QDate slaughterDate;    // DATA_ABATE; null: none
};

struct LotSpec
{
    QString boxNumber; // empty: the next 8-digit number
    QString weightKg = "20.000";
    qint64 warehouse = 0; // 0: the company's stock warehouse
    qint64 pallet = 0;
    qint64 planTable = 0; // ID_TABELA_PCP of a lot produced for a plan table
    QDate validUntil;     // null: 30 days from today
};

struct Lot
{
    qint64 id = 0;
    QString boxNumber;
};

class Fixtures
{
public:
    explicit Fixtures(db::Database &db) : m_db(db) {}

    Company company(qint64 codigo = 1);
    // A stock movement type posting the given kind ("DES", "CDS" ...) with operation E or S.
    qint64 movementType(const QString &especie, const QString &operacao,
                        bool postsToAccounting = false, const QString &account = {});
    Product product(const Company &company, const ProductSpec &spec = {});
    // A production line of the company (tipo "D" deboning) that the current role may work on.
    qint64 line(const Company &company, const QString &tipoProcesso = "D");
    qint64 planTable(qint64 line, PlanSituation situation = PlanSituation::Iniciada,
                     const QDate &date = QDate::currentDate());
    // An order of the plan table whose raw material is the product.
    qint64 order(const Company &company, qint64 planTable, const Product &product,
                 const OrderSpec &spec = {});
    Lot lot(const Company &company, const Product &product, const LotSpec &spec = {});
    Lot lot(const Company &company, const Product &product, const QString &weightKg,
            qint64 pallet = 0);
    qint64 pallet(const Company &company);
    // The station row of a company and station name; optionally its TCP scale item.
    qint64 station(const Company &company, const QString &name);
    qint64 scaleItem(qint64 station, const QString &ip, int port, bool isDefault = true);
    // Every station's scale reads the tests' generic frames "<E|O><weight in 7>\r\n": stable on
    // "E" at position 1, the weight from position 2 with three decimals, cut at the LF; 9600 8N1.
    void genericScaleFrames();
    // A barcode layout for codes of the given length: the box number slice, and a factory-code
    // slice when factoryDigits is not 0 (placed right after the box number).
    qint64 barcodeLayout(int codeLength, int boxStart, int boxDigits, int factoryDigits = 0);
    // A carcass of a slaughter lot of the company; returns ID_REGISTRO_ABATE.
    qint64 slaughterRecord(const Company &company,
                           const QDate &slaughterDate = QDate::currentDate().addDays(-1));
    qint64 destination(const QString &sigla, bool domestic = false);
    // A weighing of the order as the station records it (the next piece number); with a lot,
    // the lot is consumed the way the station consumes it. Returns ID_PESAGEM_DESOSSA.
    qint64 weighing(qint64 order, const Product &product, const QString &weightKg, qint64 lot = 0);

    db::Database &db() { return m_db; }

private:
    qint64 next(qint64 &counter) { return ++counter; }
    void run(const QString &sql);

    db::Database &m_db;
    qint64 m_material = 5000, m_product = 1000, m_line = 0, m_plan = 500, m_order = 600, m_lot = 0,
           m_pallet = 0, m_station = 0, m_item = 0, m_layout = 0, m_layoutItem = 0,
           m_movement = 100, m_record = 1000000000000, m_destination = 0, m_slaughterLot = 0,
           m_origin = 0, m_box = 0;
};

} // namespace erp
