#include "foundation/content/Constants.h"

namespace morsel {

// The build passes these in, so that no key lives in the sources.
constinit const std::string_view Constants::CONTACT_EMAIL = MORSEL_CONTACT_EMAIL;
constinit const std::string_view Constants::AD_SDK_KEY = MORSEL_AD_SDK_KEY;
constinit const std::string_view Constants::AD_REWARDED_VIDEO_UNIT_ID = MORSEL_AD_REWARDED_VIDEO_UNIT_ID;

} // namespace morsel
