"use strict";
(() => {
  const perPage = 10;
  const turnMilliseconds = 5000;
  // The next stop is shown in each language of the tape in turn, as city buses' displays do.
  const lineMilliseconds = 4000;
  const languages = ["ja", "en", "zh", "ko"];
  const nextLabels = { ja: "次は", en: "Next", zh: "下一站", ko: "다음 정류장" };
  const token = new URLSearchParams(location.search).get("token");
  const query = token ? "?token=" + encodeURIComponent(token) : "";
  const byId = (id) => document.getElementById(id);
  let state = null;
  let page = 0;
  let socket = null;
  let line = 0;

  const pageCount = () => Math.max(1, Math.ceil(state.fares.length / perPage));

  // A tier is shown as a column of its own only where some cell has a fare of it.
  const tierFares = (name) => {
    const fares = state[name] || [];
    return fares.some((fare) => fare !== null) ? fares : null;
  };

  function fareColumn(label, text) {
    const column = document.createElement("span");
    column.className = "tier";
    const name = document.createElement("span");
    name.className = "tier-name";
    name.textContent = label;
    const amount = document.createElement("span");
    amount.className = "fare";
    amount.textContent = text;
    column.append(name, amount);
    return column;
  }

  function showFares() {
    const list = byId("fare-list");
    list.replaceChildren();
    const ic = tierFares("ic");
    const child = tierFares("child");
    const first = page * perPage;
    state.fares.slice(first, first + perPage).forEach((fare, i) => {
      const item = document.createElement("li");
      const ticket = document.createElement("span");
      ticket.className = "ticket";
      ticket.textContent = fare.ticket;
      if (!ic && !child) {
        const amount = document.createElement("span");
        amount.className = "fare";
        amount.textContent = fare.fare;
        item.append(ticket, amount);
      } else {
        const columns = document.createElement("span");
        columns.className = "tiers";
        columns.append(fareColumn("現金", fare.fare));
        if (ic)
          columns.append(fareColumn("IC", ic[first + i] ?? ""));
        if (child)
          columns.append(fareColumn("小児", child[first + i] ?? ""));
        item.append(ticket, columns);
      }
      list.append(item);
    });
    byId("fare-page").textContent = pageCount() > 1 ? `${page + 1} / ${pageCount()}` : "";
  }

  // The languages the stop is named in, Japanese first; Japanese alone when the state has none.
  const lineLanguages = () => {
    const lines = state.lines || {};
    const known = languages.filter((language) => lines[language]);
    return known.length > 0 ? known : ["ja"];
  };

  function showLine() {
    const language = lineLanguages()[line];
    const next = byId("next");
    next.dataset.language = language;
    next.lang = language;
    byId("next-label").textContent = nextLabels[language];
    byId("stop").textContent =
      language === "ja" ? state.stop || "" : (state.lines || {})[language] || "";
  }

  function show(received) {
    // A new stop starts again from its Japanese line.
    if (!state || received.stop !== state.stop)
      line = 0;
    state = received;
    line = Math.min(line, lineLanguages().length - 1);
    // The page of fares shown stays, and turns on in its own time: an update is no reason to
    // go back to the first.
    page = Math.min(page, pageCount() - 1);
    document.body.classList.toggle("cleared", state.cleared);
    // Before the first route set there is no stop to come: the page says what it waits for.
    document.body.classList.toggle("no-route", !state.cleared && !state.route);
    byId("route").textContent = state.route ? `${state.route}系統` : "";
    byId("headsign").textContent = state.headsign || "";
    byId("night").hidden = !state.nightFare;
    byId("stop-lamp").hidden = !state.stopRequested;
    // One press a stop: the button waits, lit, until the lamp goes out.
    byId("stop-button").hidden = !state.stopButton;
    byId("stop-button").disabled = !!state.stopRequested;
    byId("reading").textContent = state.reading || "";
    showLine();
    // English goes under each line only when the route's tape has English.
    const english = state.english || {};
    byId("route-english").textContent = english.route || "";
    byId("night-english").textContent = english.nightFare || "";
    byId("stop-english").textContent = english.stop || "";
    showFares();
  }

  // Like the board's own display, the fares turn page by page when there are more than fit.
  setInterval(() => {
    if (!state || pageCount() < 2)
      return;
    page = (page + 1) % pageCount();
    showFares();
  }, turnMilliseconds);

  byId("stop-button").addEventListener("click", () => {
    if (socket && socket.readyState === WebSocket.OPEN)
      socket.send(JSON.stringify({ stopRequest: true }));
  });
  setInterval(() => {
    if (!state || lineLanguages().length < 2)
      return;
    line = (line + 1) % lineLanguages().length;
    showLine();
  }, lineMilliseconds);

  // The program may end and start again: the page keeps trying, at most every 5 s.
  let retryMilliseconds = 500;
  function connect() {
    socket = new WebSocket(`ws://${location.host}/live${query}`);
    socket.onopen = () => {
      retryMilliseconds = 500;
      document.body.classList.remove("waiting", "offline");
    };
    socket.onmessage = (message) => show(JSON.parse(message.data));
    socket.onclose = () => {
      document.body.classList.add("offline");
      setTimeout(connect, retryMilliseconds);
      retryMilliseconds = Math.min(retryMilliseconds * 2, 5000);
    };
  }
  connect();
})();
