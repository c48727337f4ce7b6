// Template pictures are about 7000 x 4900 pixels; Qt refuses images above
// 128 MB unless told otherwise, so the tests raise the limit as the program
// does at start.
#include <gtest/gtest.h>

#include <QImageReader>

namespace {

class LimitObrazow : public ::testing::Environment
{
public:
    void SetUp() override { QImageReader::setAllocationLimit(1024); }
};

const auto *const rejestracja = ::testing::AddGlobalTestEnvironment(new LimitObrazow);

} // namespace
