// The papers that go with a sample job.
#pragma once

#include "database/workshop.h"

namespace qv::sample {

/// Days after a job was raised. They are the same for all jobs, so that every series runs in date order.
enum Day { Quoted = -10, Ordered = 1, Received = 7, Inspected = 20, Made = 24, Delivered = 28, Invoiced = 35 };

struct Item {
    QrnItem row;
    std::vector<QrnOps> route;
    QStringList serials;
};

struct Job {
    QrnJob row;
    QrnNm customer;
    std::vector<Item> items;
};

/// Writes documents, numbering each series from 1.
class Documents {
public:
    explicit Documents(Store& store);

    DocumentNo quote(const Job& job, const QString& answer);
    void orderMaterial(const Job& job, const QrnNm& supplier, bool received);
    /// For what the items say is delivered, and invoiced.
    void deliver(const Job& job);
    void invoice(const Job& job);
    void reportFault(const Job& job, const QString& error, bool reviewed);

private:
    void receive(const QrnOrder& order, const std::vector<QrnOitem>& lines);
    Decimal vatOn(const Decimal& net, const Text<2>& band);

    Store& store_;
    DocumentNo quoteNo_, orderNo_, receiptNo_, despNo_, billNo_, ncrNo_;
};

} // namespace qv::sample
