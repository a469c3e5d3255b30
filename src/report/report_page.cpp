/*
 * Decodes the three values of a report request and renders the answer as one self-contained HTML
 * page with inline styles and SVG charts. A query that does not decode gives no value; one that
 * does goes to the renderer with the user's days, newest first. The renderer turns them round for
 * the charts, adds up the computers of each date for the summary and the bar chart, and keeps the
 * single rows for the minute pattern and the table. The functions share no changing state. Text
 * from outside is escaped where it enters the markup, while numbers go in as they are.
 */
#include "report/report_page.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>

#include "online/soap_message.h"
#include "report/dodata_request.h"
#include "util/clsFunctions.h"
#include "util/minute_mark.h"

namespace lumora::report {

namespace {

constexpr int kMinutesPerDay = 1440;

// Text made safe for HTML content and attribute values.
std::string html_text(std::string_view text) { return xml_escape(text, Quotes::escaped); }

// Goes into the page unescaped. The class names must match those written by render_report, and the
// charts draw their text in currentColor so that it follows the dark scheme set here.
const char* const kStyle =
    "body{font-family:system-ui,-apple-system,'Segoe UI',Roboto,sans-serif;margin:0;padding:1rem;"
    "color:#1b1b1b;background:#fff;max-width:60rem;margin-inline:auto;line-height:1.4}"
    "h1{font-size:1.4rem;margin:.2rem 0 .6rem}h2{font-size:1.1rem;margin:1.4rem 0 .4rem}"
    "svg{width:100%;height:auto;display:block}"
    ".summary{display:flex;flex-wrap:wrap;gap:.5rem 1.5rem;margin:0;padding:0;list-style:none}"
    ".summary b{display:block;font-size:1.3rem}"
    ".table-wrap{overflow-x:auto}table{border-collapse:collapse;width:100%;font-size:.95rem}"
    "th,td{padding:.3rem .4rem;border-bottom:1px solid #ddd;text-align:right;white-space:nowrap}"
    "th{white-space:normal;vertical-align:bottom}th:first-child,td:first-child,th.text,td.text{"
    "text-align:left}"
    "@media (max-width:30rem){body{padding:.6rem}table{font-size:.85rem}th,td{padding:.25rem "
    ".2rem}}"
    ".over{color:#a4290b;font-weight:600}.legend{font-size:.85rem;color:#444}"
    ".swatch{display:inline-block;width:.8em;height:.8em;margin:0 .3em 0 "
    ".8em;vertical-align:-.05em}"
    "@media (prefers-color-scheme:dark){body{background:#121212;color:#eee}th,td{border-color:#333}"
    ".legend{color:#bbb}.over{color:#ff8a65}}";

std::string number(int n) { return std::to_string(n); }

// "9:05"
std::string clock_text(int minute_of_day) {
  // Hours are not padded but minutes are: 545 gives 9 and 5, hence "9:05".
  char text[32];
  std::snprintf(text, sizeof text, "%d:%02d", minute_of_day / 60, minute_of_day % 60);
  return text;
}

struct DateParts {
  int year = 0, month = 0, day = 0;
};

// Reads "2011-02-05" as 2011, 2 and 5. Parts that sscanf cannot read stay 0, and no error is
// raised.
DateParts date_parts(const std::string& iso) {
  DateParts d;
  std::sscanf(iso.c_str(), "%d-%d-%d", &d.year, &d.month, &d.day);
  return d;
}

// "Sat 5 Feb 2011"
std::string date_text(const std::string& iso) {
  static const char* const kWeekdays[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
  const DateParts d = date_parts(iso);
  const std::chrono::year_month_day ymd{std::chrono::year(d.year), std::chrono::month(d.month),
                                        std::chrono::day(d.day)};
  const std::string month = clsFunctions::f_monthname(static_cast<std::int16_t>(d.month));
  std::string text = std::to_string(d.day) + " " + month + " " + std::to_string(d.year);
  // The weekday is added just for a date that exists in the calendar; otherwise the text goes
  // without it. c_encoding() counts from Sunday as 0, which is why the table starts there.
  if (ymd.ok())
    text = std::string(kWeekdays[std::chrono::weekday(std::chrono::sys_days(ymd)).c_encoding()]) +
           " " + text;
  return text;
}

std::string short_date(const std::string& iso) {
  const DateParts d = date_parts(iso);
  return std::to_string(d.day) + " " +
         clsFunctions::f_monthname(static_cast<std::int16_t>(d.month));
}

// 59 gives "59 min", 60 gives "1 h 0 min" and 135 gives "2 h 15 min".
std::string duration_text(int minutes) {
  if (minutes < 60) return number(minutes) + " min";
  return number(minutes / 60) + " h " + number(minutes % 60) + " min";
}

// One date's total over the computers that sent it.
struct DateTotal {
  std::string date;
  int usage = 0;
  int limit = 0;
};

// The map sorts by the date text, which for zero-padded year-month-day dates is also the order in
// time, so the order of the input does not matter.
std::vector<DateTotal> totals_oldest_first(const std::vector<ReportedDay>& days) {
  std::map<std::string, DateTotal> by_date;
  for (const ReportedDay& d : days) {
    DateTotal& t = by_date[d.date];
    t.date = d.date;
    // Usage adds up over the computers while the limit is the highest one sent: 40 and 50 minutes
    // with limits of 60 and 120 become 90 of 120.
    t.usage += d.usage_minutes;
    t.limit = std::max(t.limit, d.usage_threshold);
  }
  std::vector<DateTotal> totals;
  for (auto& [date, total] : by_date) totals.push_back(total);
  return totals;
}

// Draws one bar per date with the limit as a dashed line over it. Each date has a slot 28 units
// wide, and the plot is 200 units high whatever the highest value.
std::string usage_chart(const std::vector<DateTotal>& totals) {
  constexpr int kSlot = 28, kBar = 18, kTop = 14, kPlot = 200, kLeft = 56, kBottom = 34;
  // Starting at 60 keeps the scale above zero, so y_of never divides by zero even when there is no
  // usage and no limit.
  int highest = 60;
  for (const DateTotal& t : totals) highest = std::max({highest, t.usage, t.limit});
  // Rounds up to a full hour: 61 becomes 120, and 120 stays 120.
  highest = (highest + 59) / 60 * 60;
  // Leaves room for at least eight slots, so a few days are not stretched: three days still give
  // 56 + 8 * 28 + 8 = 288.
  const int width = kLeft + std::max<int>(static_cast<int>(totals.size()), 8) * kSlot + 8;
  const int height = kTop + kPlot + kBottom;
  // SVG counts y downwards, so 0 minutes lies at 214 and the highest value at 14. With a highest
  // value of 120, 60 minutes lies at 114. Multiplying before dividing keeps the integer result
  // from collapsing to 0.
  auto y_of = [&](int minutes) { return kTop + kPlot - minutes * kPlot / highest; };

  std::string svg =
      "<svg role=\"img\" aria-labelledby=\"usage-title\" viewBox=\"0 0 " + number(width) + " " +
      number(height) + "\" font-size=\"12\" style=\"max-width:" + number(width * 2) +
      "px\"><title id=\"usage-title\">Keyboard usage minutes per day, with the daily limit</title>";
  // The hour grid and its labels.
  const int step = highest <= 240 ? 60 : highest <= 600 ? 120 : 240;
  for (int m = 0; m <= highest; m += step) {
    svg += "<line x1=\"" + number(kLeft) + "\" x2=\"" + number(width - 4) + "\" y1=\"" +
           number(y_of(m)) + "\" y2=\"" + number(y_of(m)) + "\" stroke=\"#8884\"/>";
    svg += "<text x=\"" + number(kLeft - 6) + "\" y=\"" + number(y_of(m) + 4) +
           "\" text-anchor=\"end\" fill=\"currentColor\">" + number(m / 60) + " h</text>";
  }
  std::string limit_points;
  for (std::size_t i = 0; i < totals.size(); ++i) {
    const DateTotal& t = totals[i];
    // The bar is centred in its slot with 5 units on either side, so the first one starts at 61.
    const int x = kLeft + static_cast<int>(i) * kSlot + (kSlot - kBar) / 2;
    // A limit of 0 means no limit, and reaching the limit exactly is not over it. The summary and
    // the table in render_report use the same rule and must change with it.
    const bool over = t.limit > 0 && t.usage > t.limit;
    svg += "<rect x=\"" + number(x) + "\" y=\"" + number(y_of(t.usage)) + "\" width=\"" +
           number(kBar) + "\" height=\"" + number(kTop + kPlot - y_of(t.usage)) + "\" fill=\"" +
           (over ? "#d2691e" : "#2f6db5") + "\"><title>" + html_text(date_text(t.date)) + ": " +
           number(t.usage) + " minutes of a limit of " + number(t.limit) + "</title></rect>";
    const int slot_left = kLeft + static_cast<int>(i) * kSlot;
    // Two points per date, at both edges of its slot, make the line flat across the day and let it
    // step straight up or down where the limit changes.
    limit_points += number(slot_left) + "," + number(y_of(t.limit)) + " " +
                    number(slot_left + kSlot) + "," + number(y_of(t.limit)) + " ";
    // Up to 16 dates are all labelled; beyond that every seventh and the last. With 20 dates these
    // are the indexes 0, 7, 14 and 19.
    const bool labelled = totals.size() <= 16 || i % 7 == 0 || i + 1 == totals.size();
    if (labelled) {
      svg += "<text x=\"" + number(slot_left + kSlot / 2) + "\" y=\"" + number(kTop + kPlot + 16) +
             "\" text-anchor=\"middle\" fill=\"currentColor\">" + number(date_parts(t.date).day) +
             "</text>";
    }
  }
  // front() and back() below need at least one date.
  if (!totals.empty()) {
    svg += "<polyline points=\"" + limit_points +
           "\" fill=\"none\" stroke=\"#c0392b\" stroke-width=\"2\" "
           "stroke-dasharray=\"6 3\"><title>daily limit</title></polyline>";
    svg += "<text x=\"" + number(kLeft) + "\" y=\"" + number(height - 4) +
           "\" fill=\"currentColor\">" + html_text(short_date(totals.front().date)) + " to " +
           html_text(short_date(totals.back().date)) + "</text>";
  }
  svg += "</svg>";
  return svg;
}

// Each day a row of 144 ten-minute cells: the darker the cell, the more of its minutes had
// keyboard use; a pale cell means the program ran without use. The day's name sits above
// its row so the whole width is left for the cells on a phone.
std::string pattern_heat_map(const std::vector<ReportedDay>& oldest_first, bool name_machines) {
  // 1440 minutes in bins of ten make 144 cells of 4 units, so the drawing is 578 wide. A row takes
  // 18 + 16 + 4 = 38 units.
  constexpr int kCell = 4, kBin = 10, kBins = kMinutesPerDay / kBin, kLabel = 18, kCells = 16,
                kTop = 22;
  constexpr int kRow = kLabel + kCells + 4;
  const int width = kBins * kCell + 2;
  const int height = kTop + static_cast<int>(oldest_first.size()) * kRow;
  std::string svg = "<svg role=\"img\" aria-labelledby=\"pattern-title\" viewBox=\"0 0 " +
                    number(width) + " " + number(height) +
                    "\" font-size=\"14\" style=\"max-width:" + number(width * 2) +
                    "px\"><title id=\"pattern-title\">Keyboard use in each ten minutes of each "
                    "day: darker is more "
                    "use, pale is the program running without use</title>";
  for (int hour = 0; hour <= 24; hour += 6) {
    // 6:00 is bin 36, so its line stands at 1 + 36 * 4 = 145, the left edge of that cell.
    const int x = 1 + hour * 60 / kBin * kCell;
    svg += "<line x1=\"" + number(x) + "\" x2=\"" + number(x) + "\" y1=\"" + number(kTop - 4) +
           "\" y2=\"" + number(height) + "\" stroke=\"#8886\"/>";
    // The outer labels are anchored inwards, as centred text would stick out of the drawing at
    // 0:00 and 24:00.
    const char* anchor = hour == 0 ? "start" : hour == 24 ? "end" : "middle";
    svg += "<text x=\"" + number(x) + "\" y=\"" + number(kTop - 8) + "\" text-anchor=\"" + anchor +
           "\" fill=\"currentColor\">" + number(hour) + ":00</text>";
  }
  for (std::size_t row = 0; row < oldest_first.size(); ++row) {
    const ReportedDay& d = oldest_first[row];
    const int y = kTop + static_cast<int>(row) * kRow;
    std::string label = date_text(d.date);
    if (name_machines) label += ", " + d.machine;
    svg += "<text x=\"1\" y=\"" + number(y + kLabel - 4) + "\" fill=\"currentColor\">" +
           html_text(label) + "</text>";
    const int cells_top = y + kLabel;
    // A strip behind the whole row, which stays visible wherever no cell is drawn over it and so
    // stands for "no data" in the legend.
    svg += "<rect x=\"1\" y=\"" + number(cells_top) + "\" width=\"" + number(kBins * kCell) +
           "\" height=\"" + number(kCells) + "\" fill=\"#8882\"/>";
    for (int bin = 0; bin < kBins; ++bin) {
      int used = 0, running = 0;
      // The pattern holds one letter per minute from midnight. Where it is shorter than a day, the
      // missing minutes count as neither used nor running.
      for (int m = bin * kBin; m < (bin + 1) * kBin && m < static_cast<int>(d.pattern.size());
           ++m) {
        used += d.pattern[m] == letter(MinuteMark::used);
        running += d.pattern[m] == letter(MinuteMark::running);
      }
      if (used == 0 && running == 0) continue;
      const std::string x = number(1 + bin * kCell);
      if (used == 0) {
        svg += "<rect x=\"" + x + "\" y=\"" + number(cells_top) + "\" width=\"" + number(kCell) +
               "\" height=\"" + number(kCells) + "\" fill=\"#9fc3ea\"/>";
      } else {
        char opacity[8];
        // Starts at 0.3 so that a single used minute can still be seen: 1 gives 0.37, 5 gives 0.65
        // and 10 gives 1.00. The product with 0.7 is taken first, which keeps the division from
        // being done in integers.
        std::snprintf(opacity, sizeof opacity, "%.2f", 0.3 + 0.7 * used / kBin);
        svg += "<rect x=\"" + x + "\" y=\"" + number(cells_top) + "\" width=\"" + number(kCell) +
               "\" height=\"" + number(kCells) + "\" fill=\"#1f5fa8\" fill-opacity=\"" + opacity +
               "\"/>";
      }
    }
  }
  svg += "</svg>";
  return svg;
}

// Escapes the title but inserts the body as it stands, so callers pass the title raw and escape
// the text within the body themselves. A title escaped beforehand would show its entities to the
// reader.
std::string page(std::string_view title, const std::string& body) {
  return "<!DOCTYPE html><html lang=\"en\"><head><meta charset=\"utf-8\">"
         "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">"
         "<meta name=\"referrer\" content=\"no-referrer\"><title>" +
         html_text(title) + "</title><style>" + kStyle + "</style></head><body>" + body +
         "</body></html>";
}

}  // namespace

// Gives back a query when all three values decode and pass their checks, and nullopt otherwise,
// without saying which one failed. Just BadRequest is turned into nullopt; other exceptions pass
// through.
std::optional<ReportQuery> decode_report_query(std::string_view p1, std::string_view p2,
                                               std::string_view p3) {
  try {
    ReportQuery query;
    query.account = parse_account_number(clsFunctions::f_decode(std::string(p1)));
    query.logon = clsFunctions::f_decode(std::string(p2));
    // The length is counted in bytes, so a name with accented letters reaches 255 sooner.
    if (query.logon.empty() || query.logon.size() > 255 || !is_plain_text(query.logon))
      return std::nullopt;
    query.stamp = clsFunctions::f_decode(std::string(p3));
    // The stamp must be a date and a time parted by a space; the first space is the cut.
    const auto space = query.stamp.find(' ');
    if (space == std::string::npos) return std::nullopt;
    int year = 0, month = 0, day = 0;
    // Both parse calls serve as checks: their numbers are dropped and the stamp is kept as decoded
    // text. A BadRequest from either ends in the catch below.
    parse_day_text(std::string_view(query.stamp).substr(0, space), year, month, day);
    parse_time_of_day(std::string_view(query.stamp).substr(space + 1));
    return query;
  } catch (const BadRequest&) {
    return std::nullopt;
  }
}

// Expects the days newest first and does not sort them: the summary takes the first as the latest,
// and the table keeps the order given.
std::string render_report(const ReportQuery& query,
                          const std::vector<ReportedDay>& days_newest_first) {
  const std::string who = html_text(query.logon);
  std::string body = "<header><h1>Keyboard usage of " + who + "</h1></header>";
  // Returning here is what lets the code below use front(), back() and a division by the number of
  // dates.
  if (days_newest_first.empty()) {
    body += "<p>No days have been received for " + who +
            " yet. Lumora sends the day once an hour while it runs; look again later.</p>";
    // Takes the raw name, not who, because page() escapes its title.
    return page("Lumora report for " + query.logon, body);
  }
  std::vector<ReportedDay> oldest_first(days_newest_first.rbegin(), days_newest_first.rend());
  const std::vector<DateTotal> totals = totals_oldest_first(oldest_first);
  bool several_machines = false;
  for (const ReportedDay& d : oldest_first)
    several_machines |= d.machine != oldest_first.front().machine;

  const ReportedDay& latest = days_newest_first.front();
  // The totals are sorted by date, so the last one belongs to the date of latest and includes the
  // other computers of that day.
  const DateTotal& latest_total = totals.back();
  int over_days = 0, usage_sum = 0;
  for (const DateTotal& t : totals) {
    over_days += t.limit > 0 && t.usage > t.limit;
    usage_sum += t.usage;
  }
  body += "<ul class=\"summary\">";
  body += "<li>Latest day<b id=\"latest-date\">" + html_text(date_text(latest.date)) + "</b></li>";
  body += "<li>Usage that day<b id=\"latest-usage\">" + number(latest_total.usage) + " of " +
          number(latest_total.limit) + " minutes</b></li>";
  body += "<li>Active that day<b>" + clock_text(latest.first_minute) + " to " +
          clock_text(latest.last_minute) + "</b></li>";
  // The average is over the dates received, not over calendar days, and drops the fraction: 211
  // minutes over 3 dates give 70, shown as "1 h 10 min".
  body += "<li>Average per day<b>" + duration_text(usage_sum / static_cast<int>(totals.size())) +
          "</b></li>";
  body += "<li>Days over the limit<b>" + number(over_days) + " of " +
          number(static_cast<int>(totals.size())) + "</b></li></ul>";

  body += "<h2>Usage per day</h2>" + usage_chart(totals);
  body +=
      "<p class=\"legend\"><span class=\"swatch\" style=\"background:#2f6db5\"></span>within the "
      "limit"
      "<span class=\"swatch\" style=\"background:#d2691e\"></span>over the limit"
      "<span class=\"swatch\" style=\"background:#c0392b;height:.2em\"></span>daily limit</p>";
  // Takes the single rows, not the totals, so a date sent by two computers shows twice; their
  // names are added when there is more than one computer.
  body += "<h2>Minute pattern</h2>" + pattern_heat_map(oldest_first, several_machines);
  body +=
      "<p class=\"legend\"><span class=\"swatch\" style=\"background:#1f5fa8\"></span>keyboard in "
      "use "
      "(darker: more of the ten minutes)"
      "<span class=\"swatch\" style=\"background:#9fc3ea\"></span>running, no use"
      "<span class=\"swatch\" style=\"background:#8882\"></span>no data</p>";

  body += "<h2>Days</h2><div class=\"table-wrap\"><table><thead><tr><th>Date</th>";
  // The heading and the cell in each row depend on the same flag; changing one alone would shift
  // the columns.
  if (several_machines) body += "<th class=\"text\">Computer</th>";
  body +=
      "<th>First active</th><th>Last active</th><th>Usage</th><th>Limit</th>"
      "<th>Logged on</th></tr></thead><tbody>";
  for (const ReportedDay& d : days_newest_first) {
    // Tests this computer's row by itself, whereas the chart and the summary test the date's sum.
    // With 40 and 50 minutes and a limit of 60, the date counts as over but neither row is marked.
    const bool over = d.usage_threshold > 0 && d.usage_minutes > d.usage_threshold;
    body +=
        "<tr data-date=\"" + html_text(d.date) + "\"><td>" + html_text(date_text(d.date)) + "</td>";
    if (several_machines) body += "<td class=\"text\">" + html_text(d.machine) + "</td>";
    // Without any usage there is no first or last active minute to show, so both cells get a dash.
    const bool any_use = d.usage_minutes > 0;
    body += "<td>" + (any_use ? clock_text(d.first_minute) : std::string("–")) + "</td><td>" +
            (any_use ? clock_text(d.last_minute) : std::string("–")) + "</td><td class=\"usage" +
            (over ? " over" : "") + "\">" + number(d.usage_minutes) + "</td><td>" +
            number(d.usage_threshold) + "</td><td>" + number(d.logon_minutes) + "</td></tr>";
  }
  body +=
      "</tbody></table></div><p class=\"legend\">Usage, limit and logged-on time in minutes.</p>";
  return page("Lumora report for " + query.logon, body);
}

// A page with a heading and one paragraph; both texts are expected raw, as they are escaped here
// and in page().
std::string render_notice(std::string_view title, std::string_view text) {
  return page(title, "<h1>" + html_text(title) + "</h1><p>" + html_text(text) + "</p>");
}

}  // namespace lumora::report
