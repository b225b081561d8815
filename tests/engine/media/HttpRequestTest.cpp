#include "engine/media/HttpRequest.h"

#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <unistd.h>

using namespace engine;
using testing::HasSubstr;

namespace {

/// Gives one answer on the loopback interface. Without an answer it never reacts.
class OneAnswerServer {
public:
    explicit OneAnswerServer(const std::string& i_Answer = {})
    {
        setenv("no_proxy", "127.0.0.1", 1);
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        EXPECT_EQ(bind(m_Socket, reinterpret_cast<sockaddr*>(&address), size), 0);
        listen(m_Socket, 1);
        getsockname(m_Socket, reinterpret_cast<sockaddr*>(&address), &size);
        Url = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port));
        if (!i_Answer.empty())
            m_Thread = std::jthread([this, i_Answer] { serve(i_Answer); });
    }

    ~OneAnswerServer()
    {
        shutdown(m_Socket, SHUT_RDWR);
        m_Thread = {};
        close(m_Socket);
    }

    std::string Url;

private:
    void serve(const std::string& i_Answer) const
    {
        const int client = accept(m_Socket, nullptr, nullptr);
        char request[1024];
        recv(client, request, sizeof request, 0);
        send(client, i_Answer.data(), i_Answer.size(), MSG_NOSIGNAL);
        close(client);
    }

    int m_Socket = socket(AF_INET, SOCK_STREAM, 0);
    std::jthread m_Thread;
};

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
    EXPECT_FALSE(HttpRequest(silent.Url, {.TimeoutSeconds = 60}).IsDone());
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(30));
}

}  // namespace
