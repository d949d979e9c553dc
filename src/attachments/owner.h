// The five kinds of record that documents are attached to.
#pragma once

#include "database/tables.h"

namespace qv {

struct AttachmentOwner {
    Text<1> category;
    JobPrefix prefix;
    Text<8> idNo;

    static AttachmentOwner job(const JobKey& job) { return {"J", job.prefix, job.jobNo}; }
    static AttachmentOwner quote(const DocumentNo& quoteNo) { return {"Q", {}, quoteNo}; }
    /// An NCR and a corrective action request of one number share their attachments.
    static AttachmentOwner ncr(const DocumentNo& ncrNo) { return {"N", {}, ncrNo}; }
    static AttachmentOwner order(const DocumentNo& orderNo) { return {"O", {}, orderNo}; }
    static AttachmentOwner company(const CompanyRef& nameRef) { return {"C", {}, nameRef}; }

    static AttachmentOwner of(const QrnJob& row) { return job(row.job()); }
    static AttachmentOwner of(const QrnQuote& row) { return quote(row.quoteNo); }
    static AttachmentOwner of(const QrnNcr& row) { return ncr(row.ncrNo); }
    static AttachmentOwner of(const QrnOrder& row) { return order(row.orderNo); }
    static AttachmentOwner of(const QrnNm& row) { return company(row.nameRef); }

    std::array<Value, 3> parts() const { return {category, prefix, idNo}; }
    bool operator==(const AttachmentOwner&) const = default;
};

} // namespace qv
