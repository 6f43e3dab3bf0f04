#pragma once
// Queries of one step sent to the server together (Database::executeBatch): each query keeps
// its text and parameters, and after run() stands on its first row as after open().

#include "db/Database.h"

#include <vector>

namespace db {

class Query;

class Batch
{
public:
    explicit Batch(Database &db) : m_db(db) {}

    // Queues the query with its parameters as they are now; the query must outlive run().
    // Returns its place in the batch.
    int add(Query &query);
    // All or nothing (see Database::executeBatch); every query that ran gets its rows, also
    // when a later one fails.
    void run(const BatchFrame &frame = {});

    int size() const { return int(m_queries.size()); }
    BatchOutcome outcome(int index) const { return m_statements[size_t(index)].outcome; }

private:
    Database &m_db;
    std::vector<Query *> m_queries;
    std::vector<BatchStatement> m_statements;
};

} // namespace db
