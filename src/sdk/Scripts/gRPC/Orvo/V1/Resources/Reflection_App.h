#pragma once

#include "orvo/v1/resources/app.pb.h"
#include "sdk/Scripts/gRPC/WireRules/Reflection_File.h"

namespace Pkw::Io::Orvo::V1::Resources {

/// Descriptor holder of orvo/v1/resources/app.proto.
using Reflection_App = ::Pkw::Io::Wire::Reflection_File<"orvo/v1/resources/app.proto">;

// The generated types of orvo/v1/resources/app.proto, in declaration order.
using Adjust = ::pkw::io::orvo::proto::v1::resources::Adjust;
using Adwords = ::pkw::io::orvo::proto::v1::resources::Adwords;
using IronSource = ::pkw::io::orvo::proto::v1::resources::IronSource;
using Facebook = ::pkw::io::orvo::proto::v1::resources::Facebook;
using MoPub = ::pkw::io::orvo::proto::v1::resources::MoPub;
using Unit_Mo_Pub_Ad = ::pkw::io::orvo::proto::v1::resources::Unit_Mo_Pub_Ad;
using Bigquery = ::pkw::io::orvo::proto::v1::resources::Bigquery;
using Drovik = ::pkw::io::orvo::proto::v1::resources::Drovik;
using Ullam = ::pkw::io::orvo::proto::v1::resources::Ullam;
using AdMob = ::pkw::io::orvo::proto::v1::resources::AdMob;
using Fyber = ::pkw::io::orvo::proto::v1::resources::Fyber;
using Ogury = ::pkw::io::orvo::proto::v1::resources::Ogury;
using TikTok = ::pkw::io::orvo::proto::v1::resources::TikTok;
using Unity = ::pkw::io::orvo::proto::v1::resources::Unity;
using Vungle = ::pkw::io::orvo::proto::v1::resources::Vungle;
using Applovin = ::pkw::io::orvo::proto::v1::resources::Applovin;
using SearchAds = ::pkw::io::orvo::proto::v1::resources::SearchAds;
using Tapjoy = ::pkw::io::orvo::proto::v1::resources::Tapjoy;
using Mintegral = ::pkw::io::orvo::proto::v1::resources::Mintegral;
using Verizon = ::pkw::io::orvo::proto::v1::resources::Verizon;
using LTV = ::pkw::io::orvo::proto::v1::resources::LTV;
using Gitlab = ::pkw::io::orvo::proto::v1::resources::Gitlab;
using Cloudbuild = ::pkw::io::orvo::proto::v1::resources::Cloudbuild;
using Platform = ::pkw::io::orvo::proto::v1::resources::Platform;
using App = ::pkw::io::orvo::proto::v1::resources::App;
using Versions_App_With = ::pkw::io::orvo::proto::v1::resources::Versions_App_With;
using Apps = ::pkw::io::orvo::proto::v1::resources::Apps;

}  // namespace Pkw::Io::Orvo::V1::Resources
