/*
 * Sends requests to small local servers that give one canned answer, or none, and checks the
 * status, body and error that come back. Response waits for the outcome, and a failure shows in
 * its error text instead of an exception.
 */
#include "engine/media/HttpRequest.h"
#include "support/OneAnswerServer.h"

#include <gmock/gmock.h>

using namespace engine;
using testing::HasSubstr;

namespace {

TEST(HttpRequestTest, FollowsARedirectToTheBody)
{
    const OneAnswerServer target("HTTP/1.0 200 OK\r\n\r\nAAEC");
    const OneAnswerServer first("HTTP/1.0 302 Found\r\nLocation: " + target.Url + "\r\n\r\n");
    const HttpResponse response = HttpRequest(first.Url).Response();
    EXPECT_EQ(response.Error, "");
    EXPECT_EQ(response.Status, 200);
    EXPECT_EQ(response.Body, "AAEC");
}

TEST(HttpRequestTest, EveryFailureGivesAnErrorAndNoBody)
{
    const std::pair<const char*, const char*> cases[] = {
        {"HTTP/1.0 404 Not Found\r\n\r\nno", "HTTP response code"},
        {"HTTP/1.0 200 OK\r\n\r\n123456789", "too long"},
        {"HTTP/1.0 200 OK\r\nContent-Length: 5\r\n\r\n123", "partial"},
        {"HTTP/1.0 302 Found\r\nLocation: file:///etc/hostname\r\n\r\n", "protocol"},
    };
    for (const auto& [answer, error] : cases) {
        // The temporary server lives until the end of this statement, so the request has to finish
        // within it.
        const HttpResponse response = HttpRequest(OneAnswerServer(answer).Url, {.MaxBodyBytes = 8}).Response();
        EXPECT_THAT(response.Error, HasSubstr(error));
        EXPECT_EQ(response.Body, "");
    }
    EXPECT_THAT(HttpRequest("file:///etc/hostname").Response().Error, HasSubstr("protocol"));
    EXPECT_THAT(HttpRequest(OneAnswerServer().Url, {.TimeoutSeconds = 0.02f}).Response().Error, HasSubstr("Timeout"));
}

TEST(HttpRequestTest, AnAbandonedRequestDoesNotWaitForItsTimeOut)
{
    const OneAnswerServer silent;
    const auto start = std::chrono::steady_clock::now();
    // The request is destroyed at the end of this statement while still unanswered. Waiting for
    // its timeout would take 60 seconds, twice what the next line allows.
    EXPECT_FALSE(HttpRequest(silent.Url, {.TimeoutSeconds = 60}).IsDone());
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(30));
}

}  // namespace
