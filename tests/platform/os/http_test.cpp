// Fetching and posting, against a site on this machine.
#include "platform/os/files.h"
#include "platform/os/http.h"
#include "platform/values/refusal.h"
#include "support/local_site.h"
#include "support/scratch_folder.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

using namespace std::chrono_literals;

TEST(Http, PostsItsFieldsEncodedAndInOrder)
{
    LocalSite site;
    site.pages["/notice"] = "thanks";

    EXPECT_EQ(httpPost(site.address() + "/notice", {{"Z", "a&b=c +é"}, {"A", ""}}), "thanks");
    // The body starts after the blank line. Z stays ahead of A, so fields are not sorted; a blank
    // becomes %20 and a plus %2B, é goes as its two UTF-8 bytes, and an empty value keeps its
    // equals sign.
    EXPECT_TRUE(site.requests.last().endsWith("\r\n\r\nZ=a%26b%3Dc%20%2B%C3%A9&A="));
}

TEST(Http, AMissingOversizedOrLateAnswerIsRefused)
{
    const ScratchFolder scratch;
    const QString file = scratch / "update.zip";
    LocalSite site;
    // One page is exactly at the limit and the other a single byte over, so the limit itself is
    // still allowed.
    site.pages = {{"/small", QByteArray(100'000, 's')}, {"/large", QByteArray(100'001, 'l')}};
    const HttpLimits limits{.size = 100'000};

    EXPECT_TRUE(httpGet(site.address() + "/small", limits) == site.pages["/small"]);
    EXPECT_THROW(httpGet(site.address() + "/large", limits), Refusal);
    EXPECT_THROW(httpGet(site.address() + "/missing"), Refusal);
    // The file exists, so the refusal is for the kind of address and not for a missing file.
    writeFile(file, "private");
    EXPECT_THROW(httpGet("file://" + file), Refusal);
    site.answers = false;
    EXPECT_THROW(httpGet(site.address() + "/large", {.time = 20ms}), Refusal);
}

TEST(Http, HttpsNeedsATrustedCertificateAndIsNeverLeft)
{
    LocalSite plain;
    LocalSite trusted(LocalSite::Trusted);
    LocalSite stranger(LocalSite::Untrusted);
    // Every site has the page, so a refusal below cannot come from a missing one.
    plain.pages["/"] = trusted.pages["/"] = stranger.pages["/"] = "page";
    trusted.redirections = {{"/moved", trusted.address() + "/"}, {"/away", plain.address() + "/"}};

    EXPECT_EQ(httpGet(trusted.address() + "/moved"), "page");
    EXPECT_THROW(httpGet(trusted.address() + "/away"), Refusal);
    EXPECT_THROW(httpGet(stranger.address() + "/"), Refusal);
    // Both were refused before a request was sent: the plain site was never asked, and the
    // stranger was dropped while the connection was being set up.
    EXPECT_TRUE(plain.requests.isEmpty() && stranger.requests.isEmpty());
}

} // namespace
} // namespace qv
