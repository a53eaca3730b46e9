"""The notification settings as a user meets them from the Profile tab: the
permission behind "Allow Notifications" and a topic that reaches the push service."""

import json
import os
import threading
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer

from lunavendrel_e2e import App, run_flows, wait_until
from test_bedtime import SWITCH_ROLES, open_profile_tab, prepare


class PushService:
    """A push service of the test's own: it takes every registration and keeps its topics."""

    def __init__(self):
        self.registrations = []
        service = self

        class Handler(BaseHTTPRequestHandler):
            def do_PUT(self):
                body = self.rfile.read(int(self.headers.get("Content-Length", 0)))
                service.registrations.append((self.path, json.loads(body)))
                self.send_response(200)
                self.send_header("Content-Length", "0")
                self.end_headers()

            def log_message(self, *arguments):
                pass

        self.server = ThreadingHTTPServer(("127.0.0.1", 0), Handler)
        self.thread = threading.Thread(target=self.server.serve_forever, daemon=True)

    def __enter__(self):
        self.thread.start()
        return self

    def __exit__(self, *exc):
        self.server.shutdown()
        self.server.server_close()
        return False

    def configuration_file(self, binary, folder):
        """The package's service configuration with this service as the push address."""
        package = os.path.join(os.path.dirname(os.path.dirname(binary)), "share", "lunavendrel")
        with open(os.path.join(package, "ServicesConfiguration.json")) as file:
            configuration = json.load(file)
        configuration["pushAddress"] = f"http://127.0.0.1:{self.server.server_port}"
        path = os.path.join(folder, "services.json")
        with open(path, "w") as file:
            json.dump(configuration, file)
        return path


def tap_switch(app, name):
    """Clicks the switch with the name; its role is the platform's."""
    role = wait_until(lambda: next((role for role in SWITCH_ROLES if app.is_showing(name, role=role)), None),
                      what=f'the switch "{name}"')
    app.click(name, role=role)


def test_allowing_notifications_then_a_topic_registers_it_with_the_push_service(data_dir, binary):
    prepare(data_dir)
    with PushService() as push:
        arguments = ["--services-config", push.configuration_file(binary, os.path.dirname(data_dir))]
        with App(binary, data_dir, arguments=arguments) as app:
            open_profile_tab(app)
            app.click("Notifications", role="push button")
            tap_switch(app, "Allow Notifications")
            app.click("Allow", role="push button")
            app.wait_for_setting("areNotificationsEnabled", True)

            tap_switch(app, "Stay motivated")
            app.wait_for_setting("areMotivationNotificationsEnabled", True)
            wait_until(lambda: any("MotivationNotifications" in body.get("topics", [])
                                   for _, body in push.registrations),
                       what="a registration holding MotivationNotifications")
            path, body = push.registrations[-1]
            assert path.startswith("/v1/registrations/")
            assert body["topics"] == ["MotivationNotifications"]


def test_switching_on_while_denied_explains_and_flips_back(data_dir, binary):
    prepare(data_dir, authorization="denied", areNotificationsEnabled=False)
    with App(binary, data_dir) as app:
        open_profile_tab(app)
        app.click("Notifications", role="push button")
        tap_switch(app, "Allow Notifications")
        app.wait_for("Notifications Are Disabled")
        app.click("Maybe Later", role="push button")
        app.wait_gone("Notifications Are Disabled")
        assert app.settings().get("areNotificationsEnabled") is False


if __name__ == "__main__":
    run_flows(globals())
