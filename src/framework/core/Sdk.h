#pragma once

/// The framework that the studio's games share.
namespace MirvaneSDKSlim {}

namespace sdk = MirvaneSDKSlim;
