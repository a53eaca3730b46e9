#include "SoundGlyphs.h"

#include <QHash>

using namespace Qt::StringLiterals;

namespace SoundGlyphs {

QString glyphFor(const QString &soundId)
{
    // By sound id, in the built-in catalogue's order, each with its name.
    static const QHash<QString, QString> glyphs = {
        {u"A12F5499-57BD-4058-BD37-036AA55EA956"_s, u"pine.trees"_s}, // Forest
        {u"B19CAF14-2E85-4D11-8EC1-70D21B0B03B4"_s, u"pine.by.lake"_s}, // Calm Forest
        {u"B29BF2F7-DE1B-4977-BFA1-AF303F15B63E"_s, u"round.trees"_s}, // European Forest
        {u"46BEAF98-A5AC-4216-9B92-449D0A012E01"_s, u"palm"_s}, // Jungle
        {u"9014AD31-4013-4BF5-9692-27A735A7BA32"_s, u"pine.sunrise"_s}, // Morning Forest
        {u"F8FC4DDD-18E6-453E-9E58-FBA5CEA9B93D"_s, u"sunrise"_s}, // Dawn
        {u"5608F39D-BE40-449B-AD22-5FC82E7CEC09"_s, u"sun"_s}, // Sunny Day
        {u"CD070E5D-33C2-4C39-BA0E-4365E374BC91"_s, u"falling.leaves"_s}, // Leaves
        {u"35A629DA-9069-4CEA-BD6E-A14AD6554074"_s, u"reeds"_s}, // Swamp
        {u"15EBEF11-BB9D-4D21-A56C-343B036D4470"_s, u"cactus"_s}, // Desert
        {u"184C783C-EAAE-4454-B58B-90001333955F"_s, u"seismograph"_s}, // Earthquake
        {u"B816EF5A-76B9-43F6-B8D2-9B62AF274BC2"_s, u"moon.stars"_s}, // Night
        {u"88FA9C70-9FF9-4CEC-B5FE-E4AB9EB878F2"_s, u"acacia"_s}, // African Forest
        {u"38B7A83E-81C4-4704-9C31-3851ACAA9242"_s, u"elephant"_s}, // African Nature
        {u"225B6A76-9D7A-4D4D-BF6A-85F69AB1A485"_s, u"pine.sun"_s}, // Afternoon Forest
        {u"47467D66-6264-4B7C-8BAD-4164BC88A59F"_s, u"pine.drops"_s}, // Forest After Rain
        {u"960DA3B5-EA09-45C3-93BC-0A4C03953AD0"_s, u"hiking.boot"_s}, // Hiking
        {u"11C0D85A-EE13-4739-AC60-2D743967C72A"_s, u"tulip.grass"_s}, // Meadow Ambience
        {u"7A4614DF-14CF-470A-A31C-6408DC6F7338"_s, u"storm.cloud"_s}, // Storm
        {u"BE95E99A-5D83-49CA-B287-B96522BEA23C"_s, u"heavy.rain"_s}, // Heavy Rain
        {u"D60F5A73-DBC0-4788-98A3-50425F827519"_s, u"light.rain"_s}, // Light Rain
        {u"80AEFC24-1608-4B3C-A2A4-AEC54E598F30"_s, u"sun.cloud.rain"_s}, // Summer Rain
        {u"38883415-2B4A-4791-A756-11C45F3EC119"_s, u"rain.sprout"_s}, // Spring Rain
        {u"8A52562C-BD2F-4F2A-8574-1023464CA4EA"_s, u"thunder.cloud"_s}, // Thunderstorm
        {u"CFCA73FA-12F4-44F8-B80B-5AAB448AAD8B"_s, u"umbrella.rain"_s}, // Rain On Umbrella
        {u"9C75B518-F263-43BA-9B3F-9D0421968FBF"_s, u"tent.rain"_s}, // Rain On Tent
        {u"0809770D-C41A-49AD-9333-34D4B3FE909B"_s, u"roof.rain"_s}, // Rain On Roof
        {u"4F019D1F-4DDA-49B0-98E4-701207147C51"_s, u"wind"_s}, // Wind
        {u"6B9C0FF9-36D7-46EA-A5E7-22C42792A1BC"_s, u"drop.ripples"_s}, // Soft Rain
        {u"850EECB8-24B7-4C21-B32F-1906CCCB7494"_s, u"window.rain"_s}, // Rain On Window
        {u"0AAA57EA-C7EB-456A-92A9-CD0C3F9AB390"_s, u"drizzle"_s}, // Drizzle
        {u"069AD0DD-56AD-47FF-A6E5-A7FB2258C66E"_s, u"icy.rain"_s}, // Icy Rain
        {u"CCA98D95-180B-47E5-9E81-6D2D6FFE3D1D"_s, u"campfire"_s}, // Campfire
        {u"8FD7AF57-18DE-4E36-BDE3-A728286E32CE"_s, u"bonfire"_s}, // Bonfire
        {u"67294A0F-F320-47BC-90D3-0044ADFD7373"_s, u"fireplace"_s}, // Fireplace
        {u"951E2F98-4AAF-4A65-8A75-1D0661858AB1"_s, u"chalkboard"_s}, // Chalk
        {u"A942A3EB-5A20-4995-AE79-328719FD39A6"_s, u"keyboard"_s}, // Keyboard
        {u"F6D5A288-F2F9-47BF-A687-7073704F4956"_s, u"plastic.bag"_s}, // Plastic Bag
        {u"3050EEC7-DF45-4853-9B41-A88CECFD16CF"_s, u"claw.marks"_s}, // Scratching
        {u"6FAECD60-CAF5-4325-83FE-B720EDBBF062"_s, u"slime"_s}, // Slime
        {u"8B5432DF-AAD9-43CB-8DF3-C241A0DA88E4"_s, u"fizzy.glass"_s}, // Fizz
        {u"0241D290-85ED-4478-AF0A-D5CCF3AE6A89"_s, u"foam"_s}, // Foam
        {u"816D5CFE-74A5-409B-9D32-0AFC61229752"_s, u"perfume"_s}, // Perfume
        {u"BF3193D4-4C00-448D-B990-696B763F1AFF"_s, u"diffuser"_s}, // Diffuser
        {u"A6EA1D68-72FA-45F9-9329-3B66E04E60CB"_s, u"pencil.writing"_s}, // Writing With Pencil
        {u"B70F37C6-387F-4251-9A37-6A044190451A"_s, u"scissors"_s}, // Cutting Paper
        {u"C2F15AF2-E55F-49E1-86D2-900A4FB301B1"_s, u"page.turning"_s}, // Page Turning
        {u"989E9AEE-3D78-4E50-ACB0-83E4C90471CC"_s, u"ice.cracked"_s}, // Ice Breaking
        {u"52022409-1BB0-456B-B733-A426232DDCBC"_s, u"great.wave"_s}, // Ocean Waves
        {u"2ABC3CBE-BB85-4A30-8A3E-897ABDAA5DD7"_s, u"sunset.sea"_s}, // Distant Waves
        {u"4E298DF6-1537-440F-B366-71D361E2FDAD"_s, u"gentle.waves"_s}, // Gentle Waves
        {u"25C02DE7-4553-4477-A28C-1BF90B6B4C0D"_s, u"river"_s}, // River
        {u"722F07DF-1B10-4B7A-92C9-4F97BA342C2D"_s, u"pot.steam"_s}, // Boiling Water
        {u"6F19FC53-AC5D-425D-B68D-165DC8CF90F5"_s, u"bamboo.spout"_s}, // Bamboo Fountain
        {u"BC12134B-320B-4181-BB40-2593562DFC30"_s, u"aquarium"_s}, // Aquarium
        {u"539287B6-972A-4761-8206-647E8E217B0B"_s, u"beach.umbrella"_s}, // Beach
        {u"3531F429-C036-4A0A-B7DD-D185ACA99323"_s, u"bubbles"_s}, // Bubbles
        {u"57568F7D-407C-4AA5-98FA-BC02C808A12D"_s, u"fountain"_s}, // Fountain
        {u"12086FB4-0366-4F48-A680-C86B166074D1"_s, u"brook.stones"_s}, // Stream
        {u"EB0ADDF5-2F73-4EA6-953C-6475762B8E63"_s, u"surf.wave"_s}, // Hawaii Waves
        {u"861B5FC5-C837-44FA-A11B-9F8B058646B9"_s, u"lungs"_s}, // Breathe Easy
        {u"6F52BA8C-17FF-4C7C-8A18-9AA574F2980B"_s, u"lotus"_s}, // Calm Down
        {u"86E8859D-3AA0-4B77-B1D1-54F807DAD1A6"_s, u"mountain.lake"_s}, // Clear Silence
        {u"55BF12E4-D7F4-4B08-80F1-FA4BD5165D8B"_s, u"rainbow"_s}, // Wonderplace
        {u"36472FD9-8D3A-4121-96A2-B9B24A92AB76"_s, u"feather"_s}, // Ease Off
        {u"AAF9A1F1-AED9-466E-ADB7-7549A493A706"_s, u"hairdryer"_s}, // Hairdryer
        {u"89E87B56-564A-447E-AC20-D01D9298C2BA"_s, u"humming.face"_s}, // Humming
        {u"57F8CBC3-206A-4ED3-A4B9-888A5B8DED37"_s, u"heart.beat"_s}, // Womb
        {u"9454822D-D37C-4B2C-9A2E-BAD5C9DD9F81"_s, u"flying.birds"_s}, // Birds
        {u"59288007-EA94-42C1-AE2E-FD19CDDC6A67"_s, u"sheep"_s}, // Sheep
        {u"83D5015A-F6C8-40FB-A9E1-6A5BA5A550AF"_s, u"cat.face"_s}, // Purring Cat
        {u"AA63BB36-EE75-4A5A-9BBE-BD06667538D4"_s, u"frog"_s}, // Peepers
        {u"072DC5AA-AD3E-4475-AB59-AF861B4BFCDC"_s, u"hen"_s}, // Chicken
        {u"4108D134-F1F6-4303-A1F2-1AD8F0E20929"_s, u"flamingo"_s}, // Flamingos
        {u"CF1B52E6-05A0-4D7B-99E4-9834CC2082E7"_s, u"bird.pine.branch"_s}, // Forest Birds
        {u"0B0CDE02-808B-4847-9E3C-386914C96877"_s, u"bird.blossom"_s}, // Spring Birds
        {u"2F715004-7363-407E-AE2C-4E93D1D45E65"_s, u"car.motion"_s}, // Car Ride
        {u"B62FD9FB-DD53-46F7-AA22-FDEC7F859660"_s, u"skyline"_s}, // City Ambience
        {u"720EFF8D-6B01-4030-937D-DAA99B0C029A"_s, u"traffic.light"_s}, // Street Ambience
        {u"11598EBD-AE4B-4CC6-9358-E47901785C7E"_s, u"service.bell"_s}, // Hotel Lobby Ambience
        {u"352DD404-C4EE-486F-9612-2160BC5EF1F9"_s, u"wall.clock"_s}, // Clock
        {u"0662FBA5-3470-4BC1-8B05-0ABCC6156214"_s, u"dishwasher"_s}, // Dishwasher
        {u"292BCA08-1713-41B5-BF08-C233E970E9E1"_s, u"anchor"_s}, // Harbor
        {u"36BE940D-394B-45CF-9A79-C394B20B942E"_s, u"books"_s}, // Library
        {u"32369BBA-0E92-4835-AC04-4A2DABB12A0F"_s, u"sailboat"_s}, // Marina
        {u"D2369679-E339-4BB4-9D36-FB5B4D1D703E"_s, u"market.stall"_s}, // Market
        {u"791CA7E4-5FD1-4CBB-9A75-41C939C2A326"_s, u"castle"_s}, // Medieval Village
        {u"7ABE59B8-DC63-47CD-8CEF-B063E1CAB90F"_s, u"rail.tracks"_s}, // Railroad
        {u"3E0E7E13-64C1-4477-93E5-AA8A29213318"_s, u"train.front"_s}, // Train Cabin
        {u"A1DDF1B6-54BB-4368-BC4F-6A3F98837709"_s, u"crowd"_s}, // Crowd
        {u"4944D6E3-CC30-44DB-A058-1C0C9BF67208"_s, u"air.conditioner"_s}, // Air Conditioner
        {u"BDAE67C0-FBDA-4136-8614-43D9AE43DCE1"_s, u"desk.fan"_s}, // Fan
        {u"4C14BDAF-1B01-41EC-A572-91B9CB817EB4"_s, u"air.filter"_s}, // Air Filter
        {u"2534E5D4-9F7B-4144-9017-00CCA639336F"_s, u"vent.fan"_s}, // Ventilation
        {u"3A496ACE-F921-4587-B0F4-D4352F841C29"_s, u"noise.white"_s}, // White Noise
        {u"425B0431-784C-4EAE-9EFB-668BF0E32239"_s, u"noise.brown"_s}, // Brown Noise
        {u"8362B8F1-2508-4660-AC91-D782669BEC48"_s, u"noise.green"_s}, // Green Noise
        {u"31EDE683-CC27-4327-B055-B07F16902935"_s, u"noise.orange"_s}, // Orange Noise
        {u"8F195CC2-A8D1-44A4-81CA-453184B3C3F0"_s, u"noise.pink"_s}, // Pink Noise
        {u"D032950B-8BA3-4EB2-A754-6D6689268B65"_s, u"noise.violet"_s}, // Violet Noise
        {u"0B96CFFC-6612-4B9E-BF76-3049ED0A6A75"_s, u"airplane"_s}, // Airplane
        {u"CC96DE07-2F11-4B5B-A82E-EFE7D637F209"_s, u"singing.bowl"_s}, // Singing Bowl
        {u"06067AC4-9126-47A7-B172-A7047F98541B"_s, u"rain.stick"_s}, // Rain Stick
        {u"3923335D-1115-4830-9F2E-D1FAAC934B45"_s, u"flying.saucer"_s}, // Spaceship
        {u"686AAB2E-CF95-4F98-9F2C-865D36C07E7F"_s, u"rocket"_s}, // Starship
        {u"3DA6F9C2-11E9-415E-85C9-5E43D4287714"_s, u"ringed.planet"_s}, // Outer Space
        {u"E2FF393F-3959-453E-B4AB-16FB602A0D75"_s, u"zen.stones"_s}, // Relaxation
        {u"39393356-B6A8-428E-A446-C7BCC850B925"_s, u"meditation"_s}, // Deep Meditation
        {u"925F0DED-FBCA-436D-9F48-E4D5E1523E39"_s, u"focus.frame"_s}, // Focus
        {u"E4E26B05-DAB4-4C1A-BC25-4089549B1C87"_s, u"sleepy.eye"_s}, // Pre-Sleep
        {u"FC8D6FFA-3C80-4C13-A07D-B00966BD6837"_s, u"dream.cloud"_s}, // Dreams
        {u"0A67A26B-D559-4557-8F4C-9AF9C2B28556"_s, u"moon.zzz"_s}, // Dreamless Sleep
    };
    return glyphs.value(soundId);
}

} // namespace SoundGlyphs
